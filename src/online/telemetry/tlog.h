// The analytics wrapper's own log threshold.
#pragma once

#include <atomic>
#include <string_view>

namespace sg::telemetry {

enum class TLogPriority : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

class TLog {
 public:
  static void SetLogLevel(TLogPriority level) { tLevel = level; }
  static void TDebug(std::string_view text);
  static void TInfo(std::string_view text);
  static void TWarning(std::string_view text);
  static void TError(std::string_view text);
  static void TException(std::string_view text);

  static inline std::atomic<TLogPriority> tLevel{TLogPriority::Debug};  // read by the poller
};

}  // namespace sg::telemetry
