// The SDK's crash reporting: log lines, user values and caught exceptions go to the native
// reporter, and the reporter may ask the game for extra data while a crash is being written
// (answered at once, on the reporting thread, so subscribers must not wait for the main
// thread). Crash channels start only when the SDK's configuration says "1".
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "online/tessel/tessel_event.h"
#include "online/tessel/tessel_records.h"

namespace sg {

enum class TesselCrashLevel : int32_t {
  MendleLogLevelSilent = 0,
  MendleLogLevelError = 1,
  MendleLogLevelWarn = 2,
  MendleLogLevelInfo = 3,
  MendleLogLevelDebug = 4,
  MendleLogLevelVerbose = 5,
};

// What a crash channel ("Tessel" + name + "Crash") offers.
struct TesselCrashChannel {
  void (*Init)() = nullptr;
  void (*SetAutoReportLogLevel)(int32_t level) = nullptr;
};

class TesselCrash {
 public:
  static inline TesselEvent<TesselBaseRet, std::string> CrashBaseRetEvent;

  static void LogInfo(TesselCrashLevel level, const TesselText& tag, const TesselText& log);
  static void SetUserValue(const TesselText& k, const TesselText& v);
  static void SetUserId(const TesselText& userId);
  static void CloseCrashReport();
  static void SetCrashCallback();
  static void ReportException(int32_t type, const TesselText& exceptionName,
                              const TesselText& exceptionMsg, const TesselText& exceptionStack,
                              const std::map<std::string, std::string>& extInfo);

  static void InitCrash();
  static void SetAutoReportLogLevel(int32_t level);

  // The native side's questions during a crash (1011, 1012); the answer goes back to it.
  static std::string OnCrashCallbackData(const TesselText& json);
  static std::string OnCrashCallbackMessage(const TesselText& json);

  // Crash channels are found by class name in any letter case ("TesselMendleCrash"). The game
  // ships none.
  static void RegisterChannel(const std::string& className, TesselCrashChannel channel);
};

}  // namespace sg
