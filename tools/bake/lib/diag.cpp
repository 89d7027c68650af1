/*
 * Gathers messages per job and prints them under one process-wide mutex, so a job's lines come out
 * as one block. A Diagnostics has no lock of its own and must be used by one thread at a time.
 */
#include "diag.hpp"

#include <cstdio>

namespace bake {

std::string Where(const std::filesystem::path& file, long line) {
  std::string s = file.string();
  if (line > 0) s += ":" + std::to_string(line);
  return s;
}

void Diagnostics::Error(const std::string& where, const std::string& message) {
  lines_.push_back(where + ": " + message);
  ++errors_;
}

// Leaves the error count alone, so a job with only warnings still succeeds.
void Diagnostics::Warning(const std::string& where, const std::string& message) {
  lines_.push_back(where + ": warning: " + message);
}

bool Diagnostics::Mentions(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Diagnostics::Append(const Diagnostics& other) {
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  errors_ += other.errors_;
}

namespace {
// A function-local static is initialised once, even when several threads get here first.
std::mutex& OutputMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

void Print(const Diagnostics& diag) {
  std::lock_guard lock(OutputMutex());
  for (const auto& l : diag.Lines()) std::fprintf(stderr, "%s\n", l.c_str());
}

void PrintLine(const std::string& line) {
  std::lock_guard lock(OutputMutex());
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace bake
