// Reporting content faults as `file:line: message`, so an editor can jump straight to them.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace bake {

// "file:line", or just "file" when the line is not known (0).
std::string Where(const std::filesystem::path& file, long line = 0);

// Collects what one bake job found. A job with errors writes nothing.
class Diagnostics {
 public:
  void Error(const std::string& where, const std::string& message);
  void Warning(const std::string& where, const std::string& message);

  bool HasErrors() const { return errors_ > 0; }
  int Errors() const { return errors_; }
  // Every line in the order reported: "where: message" or "where: warning: message".
  const std::vector<std::string>& Lines() const { return lines_; }
  // True if some line contains `text`; handy for checks.
  bool Mentions(const std::string& text) const;

  // Appends another job's lines (used to print a whole job at once).
  void Append(const Diagnostics& other);

 private:
  std::vector<std::string> lines_;
  int errors_ = 0;
};

// Prints lines to stderr without interleaving them with other threads' output.
void Print(const Diagnostics& diag);
void PrintLine(const std::string& line);

}  // namespace bake
