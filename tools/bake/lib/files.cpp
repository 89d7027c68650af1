/*
 * Reads files whole, writes them by way of a temporary file and a rename, and provides scratch
 * folders and the input hash. Failures come back as an empty optional or as false with an optional
 * message, so callers must check the result.
 */
#include "files.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bake {

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file sets the fail bit on `ss`, not on `in`, and so is returned as an empty string
  // rather than as a failure.
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

namespace {
// The same folder means the same file system, which the rename needs. The process id keeps
// processes apart, the counter threads.
fs::path TempBeside(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  auto name = path.filename().string() + ".part-" + std::to_string(::getpid()) + "-" +
              std::to_string(counter++);
  return path.parent_path() / name;
}

bool EnsureParent(const fs::path& path, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec && !fs::is_directory(path.parent_path())) {
    if (error) *error = "cannot create " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  return true;
}
}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
  if (!EnsureParent(path, error)) return false;
  auto tmp = TempBeside(path);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Pushes out buffered data so that a full disk shows up in the test below, before the target
    // is replaced.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + tmp.string();
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

bool WriteFileIfChanged(const fs::path& path, std::string_view data, std::string* error) {
  if (auto old = ReadFile(path); old && *old == data) return true;
  return WriteFileAtomic(path, data, error);
}

bool MoveInto(const fs::path& from, const fs::path& to, std::string* error) {
  if (!EnsureParent(to, error)) return false;
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // The rename failed, as it does between file systems, so copy instead. The source file then
  // stays where it is.
  auto data = ReadFile(from);
  if (!data) {
    if (error) *error = "cannot read " + from.string();
    return false;
  }
  return WriteFileAtomic(to, *data, error);
}

ScratchDir::ScratchDir(const fs::path& parent) {
  std::error_code ec;
  fs::create_directories(parent, ec);
  std::string pattern = (parent / "job-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself. If it fails, path_ stays empty and ok() is
  // false.
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void Hasher::Mix(std::string_view data) {
  for (unsigned char c : data) {
    h_ ^= c;
    h_ *= 1099511628211ull;
  }
}

// "ab" then "c" is mixed as 2:ab1:c, but "a" then "bc" as 1:a2:bc.
void Hasher::Add(std::string_view data) {
  // The length goes first so that ("ab", "c") and ("a", "bc") differ.
  Mix(std::to_string(data.size()));
  Mix(":");
  Mix(data);
}

void Hasher::AddFile(const fs::path& path) {
  Add(path.generic_string());
  if (auto data = ReadFile(path))
    Add(*data);
  else
    Add("<missing>");
}

std::string Hasher::Hex() const {
  // Sixteen zero-padded hex digits and the terminator.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
  return buf;
}

}  // namespace bake
