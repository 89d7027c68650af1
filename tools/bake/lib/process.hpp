// Child processes for the sound tools. File names come from the content tree, so nothing here
// goes through a shell: the program gets exactly the argument vector it is given.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ProcessResult {
  int exit_code = -1;  // 127 if the program could not be started, 128 + n if killed by signal n
  std::string output;  // stdout and stderr together, in the order written
  bool ok() const { return exit_code == 0; }
};

// Runs argv[0] (looked up in PATH) with stdin from /dev/null, in `cwd` if one is given.
ProcessResult RunProcess(const std::vector<std::string>& argv,
                         const std::filesystem::path& cwd = {});

// True if `name` is an executable somewhere in PATH.
bool HaveProgram(const std::string& name);

}  // namespace bake
