/*
 * Reads whole files and replaces them by way of a temporary file. WriteAtomic drives the helpers:
 * WriteAll fills the temporary, SyncFolder makes the rename last, and ReportOnce logs a failure.
 * SetAside works alone and renames a file instead of copying it.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/scene/log.h"

namespace sg::files {
namespace fs = std::filesystem;
namespace {

// A single write may take only part of the text or be interrupted by a signal, so the loop goes on
// from done until the whole text is handed over.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which means the working folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void ReportOnce(const fs::path& file, const std::string& why) {
  static std::set<std::string> reported;
  if (reported.insert(file.string()).second)
    log::Error("cannot write " + file.string() + ": " + why +
               " (the game plays on; the old file stays)");
}
}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteAtomic(const fs::path& file, const std::string& text) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path temp = file;
  temp += ".writing";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportOnce(file, std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int err = errno;
  // The close comes first in the expression so that the descriptor is released even when the write
  // failed; err was saved before close could change errno.
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    ReportOnce(file, std::strerror(err));
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

std::optional<fs::path> SetAside(const fs::path& file) {
  for (int i = 1; i < 1000; ++i) {
    fs::path aside = file.parent_path() / (file.stem().string() + ".damaged-" + std::to_string(i) +
                                           file.extension().string());
    std::error_code ec;
    // On POSIX a rename would replace an existing file, so a name already taken is passed over:
    // with -1 there, -2 is tried.
    if (fs::exists(aside, ec)) continue;
    fs::rename(file, aside, ec);
    if (ec) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace sg::files
