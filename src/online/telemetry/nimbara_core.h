// The firm's SDK core (native "nimbaracore"): start-up, log levels, the remote-configuration
// address and cache, and the log level of each SDK module. No step of the game calls it; a
// native failure (a missing library among them) travels to the caller.
#pragma once

#include <cstdint>
#include <string>

namespace sg::telemetry {

struct NimbaraCoreCommon {
  static constexpr const char* PluginName = "nimbaracore";
};

class NimbaraCore {
 public:
  static NimbaraCore& Instance();

  int32_t Initialize();
  void SetLogLevel(int32_t level);
  bool SetRemoteConfigUrl(const std::string& url);
  bool ClearRemoteConfigCache();
  void OnApplicationQuit();
};

enum class ALogPriority : int32_t {
  Debug = 0,
  Info = 1,
  Warning = 2,
  Event = 3,
  Error = 4,
  None = 5
};

class NimbaraSDKLog {
 public:
  static NimbaraSDKLog& Instance();

  void SetLogLevel(const std::string& sdkName, ALogPriority priority);
  void SetAllLogLevel(ALogPriority priority);
};

// The firm's module names, for callers that set a module's log level.
struct SDKName {
  static constexpr const char* Core = "NimbaraCore";
  static constexpr const char* Tessel = "Tessel";
  static constexpr const char* Skiff = "Skiff";
  static constexpr const char* Quorra = "Quorra";
  static constexpr const char* Apm = "Apm";
  static constexpr const char* HttpDns = "HttpDns";
  static constexpr const char* RemoteConfig = "RemoteConfig";
  static constexpr const char* Trace = "Trace";
  static constexpr const char* Push = "Push";
  static constexpr const char* Crash = "Crash";
};

}  // namespace sg::telemetry
