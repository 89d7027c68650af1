// The performance monitor's value kinds, information kinds, start-up stream steps and observer
// shapes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sg::telemetry {

enum class PostValueType : int32_t {
  kNone = 0,
  kInt = 1,
  kIntInt = 2,
  kIntIntInt = 3,
  kFloat = 4,
  kFloatFloat = 5,
  kFloatFloatFloat = 6
};
enum class ApmInfoType : int32_t {
  Unknown = 0,
  Pss = 1,
  CurrentNow = 2,
  Voltage = 3,
  Status = 4,
  BatteryTemperature = 5,
  CpuTemperature = 6
};
enum class StreamStatus : int32_t { Success = 0, Failed = 1 };
enum class StreamStep : int32_t {
  Launch = 1,
  CheckUpdate = 2,
  Updating = 3,
  Platform = 4,
  TesselAuth = 5,
  FetchZone = 6,
  GameStart = 7,
  EnterLobby = 8
};

// Seconds as whole units (1000 for milliseconds), truncated toward zero. A time difference
// such as 10.0123 - 10.0 comes out a hair below 0.0123 in binary, so a millionth of a unit is
// forgiven before cutting: 12.3 ms is 123 tenths, not 122.
inline int32_t WholeUnits(double seconds, double unitsPerSecond) {
  double units = seconds * unitsPerSecond;
  return int32_t(units < 0 ? units - 1e-6 : units + 1e-6);
}

using VexaOnMarkLevelLoadObserver = std::function<void(const std::string& sceneId)>;
using VexaQualityObserver = std::function<void(const std::string& quality)>;
using VexaLogObserver =
    std::function<void(int32_t errCode, const std::string& errMsg, const std::string& extMsg)>;
// The asynchronous device-class check's answer, on its worker thread.
using ApmDeviceLevelEventHandle = std::function<void(int32_t deviceclass)>;

// Callbacks of an older interface; nothing calls them any more.
class [[deprecated]] ApmCallBackInterface {
 public:
  virtual ~ApmCallBackInterface() = default;
  virtual void OnInitContext(bool succcess, const std::string& msg) = 0;
  virtual void OnMarkLevelLoad(bool succcess, const std::string& msg,
                               const std::string& sceneName) = 0;
  virtual void OnMarkLevelLoadCompleted(bool succcess, const std::string& msg,
                                        const std::string& sceneName, int32_t loadedTime) = 0;
  virtual void OnMarkLevelFin(bool succcess, const std::string& msg, const std::string& sceneName,
                              int32_t totalSceneTime, int32_t totalFrames, int32_t maxPss) = 0;
};

}  // namespace sg::telemetry
