// The cloud-client layer's own logger: lines go to the engine log at or above the chosen level,
// each stamped with the device's local time, "[yyyy-MM-dd HH:mm:ss:fff] ".
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "online/skiff/quillon_buffer.h"
#include "online/skiff/quillon_object.h"

namespace sg::skiff {

// Takes per-frame updates without an id; its notices only write a line.
class ADebugImplement : public QuillonObject {
 public:
  ADebugImplement() : QuillonObject("Skiff.ADebugImplement", false, true) {}
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;
};

class ADebug {
 public:
  enum class LogPriority : int32_t { Info = 0, Event = 1, Error = 2, None = 3 };
  static inline LogPriority Level = LogPriority::Info;

  static void Log(std::string_view message);
  static void LogEvent(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  static void LogHex(const Bytes&) {}  // writes nothing

  // The running application's implementation object, made on first use.
  static ADebugImplement& implement();

  // The stamp for a local time in seconds since 1970-01-01 00:00:00.
  static std::string Stamp(double localSeconds);
};

}  // namespace sg::skiff
