// The account SDK's logger: every line starts with "Tessel : " and passes a threshold, so a
// release build keeps only errors.
#pragma once

#include <string_view>

namespace sg {

class TesselLog {
 public:
  enum class Level { None = 0, Log = 1, Warning = 2, Error = 3 };

  static constexpr std::string_view header = "Tessel : ";

  static void SetLevel(Level level);
  static Level level();

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  // Long texts in pieces of at most 512 characters, whatever the threshold.
  static void FullLog(std::string_view text);
};

}  // namespace sg
