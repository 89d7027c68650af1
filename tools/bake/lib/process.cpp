/*
 * Runs one program to its end and hands back its exit code and merged output. RunProcess points
 * the child's stdout and stderr at an unlinked temporary file, waits for the child, and only then
 * reads the file back. A program that cannot be started comes back as exit code 127 with the
 * reason as its output.
 */
#include "process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

extern char** environ;

namespace bake {

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::filesystem::path& cwd) {
  ProcessResult result;
  if (argv.empty()) {
    result.exit_code = 127;
    result.output = "no program given";
    return result;
  }

  // The output goes to an anonymous file rather than a pipe: no reader thread, no deadlock
  // when a tool writes a lot to both streams.
  std::error_code ec;
  auto tmp = std::filesystem::temp_directory_path(ec);
  // mkostemp overwrites the X's in place, so log_name then holds the real name for unlink. The
  // open descriptor keeps the unlinked file alive, and closing it is all the cleanup needed.
  std::string log_name = ((ec ? std::filesystem::path("/tmp") : tmp) / "bake-log-XXXXXX").string();
  int log_fd = ::mkostemp(log_name.data(), O_CLOEXEC);  // not inherited by other jobs' tools
  if (log_fd < 0) {
    result.exit_code = 127;
    result.output = std::string("cannot create a log file: ") + std::strerror(errno);
    return result;
  }
  ::unlink(log_name.c_str());

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Both streams share one file offset through log_fd, so their writes follow one another instead
  // of overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, log_fd, 1);
  posix_spawn_file_actions_adddup2(&actions, log_fd, 2);
  posix_spawn_file_actions_addclose(&actions, log_fd);
  std::string dir = cwd.string();
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());

  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so the message is built from rc and not from
  // errno.
  if (rc != 0) {
    ::close(log_fd);
    result.exit_code = 127;
    result.output = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return result;
  }

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  // An exit status of 2 gives 2; death by signal 9 gives 128 + 9 = 137.
  if (status == -1)
    result.exit_code = 127;
  else if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.exit_code = 128 + WTERMSIG(status);

  ::lseek(log_fd, 0, SEEK_SET);
  char buf[4096];
  ssize_t n;
  // The rewind before this loop is needed because the child's writes moved the offset it shares
  // with log_fd.
  while ((n = ::read(log_fd, buf, sizeof buf)) > 0)
    result.output.append(buf, static_cast<size_t>(n));
  ::close(log_fd);
  return result;
}

bool HaveProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream ss(path);
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    if (dir.empty()) continue;
    auto candidate = std::filesystem::path(dir) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace bake
