#include "browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <vector>

extern char** environ;

namespace sg::standin {

bool IsWebAddress(const std::string& url) {
  std::string head;
  for (char c : url.substr(0, 8)) head += char(std::tolower(static_cast<unsigned char>(c)));
  bool web = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
  if (!web) return false;
  size_t rest = head[4] == 's' ? 8 : 7;
  if (url.size() <= rest) return false;  // no host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;  // blanks and controls never belong in an address
  return true;
}

bool OpenInSystemBrowser(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace sg::standin
