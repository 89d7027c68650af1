// The firm's performance monitor, as the game carries it: a facade over an agent object of the
// phone's host runtime (made by InitContext) and the native library "apm" ("vexaNative"
// entries). It keeps the level state that gates the per-frame posts, and passes the host's
// messages to three observer events. No step of the game calls it; neither host nor native
// calls are guarded, so their failures travel to the caller.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/native/phone_host.h"
#include "engine/render/render_plugin.h"
#include "online/telemetry/apm_types.h"
#include "online/telemetry/cas_event.h"

namespace sg::telemetry {

class ApmAgent {
 public:
  static constexpr const char* AgentClass = "com.veloran.nimbara.apm.portal.VexaAgent";
  static constexpr const char* CallbackObjectName = "CorvoVexaCallBackGameObejct";
  static constexpr const char* TupleKeyIden = "#KEY#";
  static constexpr const char* TupleValueIden = "#VALUE#";

  // ---- Start and level marks
  // 0, or -1 when already made, -2 when the agent cannot be made, -3 without an activity.
  static int32_t InitContext(const std::string& appId, bool debug);
  static void EnableDebugMode() { debugMode = true; }
  static void MarkLoadlevel(const std::string& sceneName);
  static void MarkLoadlevelCompleted();
  static void MarkLevelFin();
  static bool IsInLevelState() { return inLevelState; }
  static void MarkStartUpFinish();

  // ---- On the host agent; without it they do nothing or give the value named
  static std::string GetSDKVersion();  // "error"
  static void SyncServerTime(uint32_t time);
  static void DisableDomCDNDomain();
  static void SetOpenId(const std::string& openId);
  static void SetVersionIden(const std::string& version);
  static void BeginExtTag(const std::string& tagName);
  static void EndExtTag(const std::string& tagName);
  static void BeginTag(const std::string& tagName);
  static void EndTag();
  static void PostEvent(int32_t key, const std::string& value);
  static int32_t CheckDeviceClass(const std::string& domainName);  // -2
  // The handler is called on a worker thread, or never without the agent.
  static void CheckDeviceClassAsync(const std::string& domainName,
                                    ApmDeviceLevelEventHandle handler);
  static void BeginExclude();
  static void EndExclude();
  static void SetQuality(int32_t sceneQuality);
  static void SetTargetFrameRate(int32_t target);
  static void SetCustomizedDeviceClass(int32_t deviceLevel);
  static void UpdateNetLatency(int32_t mills);
  static int32_t GetApmInfo(ApmInfoType type, bool useAPMCache);  // -1
  static void PostStepEvent(const std::string& category, int32_t stepId, StreamStatus status,
                            int32_t code, const std::string& msg, const std::string& extraKey,
                            bool authorize, bool finish);

  // ---- On the native library
  static void PostFrame();  // with the agent: this frame's time in whole milliseconds
  static void PostCoordinate(int32_t x, int32_t y, int32_t z, float pitch, float yaw, float roll);
  static void InvokeCpuAffinity();
  static void PostCpuTime(int32_t x, int32_t y);  // in the level state only
  static void SetAppPauseState(int32_t flag);     // in the level state only
  static int32_t GetPostCpuFlag();
  static int32_t GetPostGpuFlag();
  static bool SetPostValueQueueLength(int32_t length);
  static void BeginTupleWrap(const std::string& tupleName);
  static void EndTupleWrap();
  static void PostValueF(const std::string& category, const std::string& key, float a);
  static void PostValueF(const std::string& category, const std::string& key, float a, float b);
  static void PostValueF(const std::string& category, const std::string& key, float a, float b,
                         float c);
  static void PostValueI(const std::string& category, const std::string& key, int32_t a);
  static void PostValueI(const std::string& category, const std::string& key, int32_t a, int32_t b);
  static void PostValueI(const std::string& category, const std::string& key, int32_t a, int32_t b,
                         int32_t c);
  static void PostValueS(const std::string& category, const std::string& key,
                         const std::string& value);
  static void PostValueCoordinate(const std::string& category, const std::string& key, float x,
                                  float y, float z, float pitch, float yaw, float roll);
  // The native render-event functions of the GPU timing.
  static RenderEventFunc GetStartTimingFunc();
  static RenderEventFunc GetEndTimingFunc();

  // ---- The host's messages
  static void SetOnMarkLevelLoadObserver(VexaOnMarkLevelLoadObserver observer);
  static void SetOnSetQualityObserver(VexaQualityObserver observer);
  static void SetOnLogObserver(VexaLogObserver observer);
  static void OnMarkLevelLoadNotify(const std::string& sceneId);
  static void OnQualityNotify(const std::string& quality);
  static void OnLogNotify(int32_t errCode, const std::string& errMsg, const std::string& extMsg);

  // ---- Withdrawn: they do nothing
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
  [[deprecated]] static void SetCallBack(ApmCallBackInterface* /*callback*/) {}
#pragma clang diagnostic pop
  [[deprecated]] static void SetLocale(const std::string& /*locale*/) {}
  [[deprecated]] static void SetPssManualMode() {}
  [[deprecated]] static void RequestPssSample() {}
  [[deprecated]] static void PostLagStatus(float /*distance*/) {}
  [[deprecated]] static void SetPssIntervals(int32_t /*intervals*/) {}
  [[deprecated("PostStreamEvent is deprecated")]] static void PostStreamEvent(
      StreamStep /*stepId*/, StreamStatus /*status*/, int32_t /*code*/,
      const std::string& /*msg*/) {}
  [[deprecated]] static void LinkLastStepCategorySession(const std::string& /*category*/) {}
  [[deprecated]] static void InitStepEventContext() {}
  [[deprecated]] static void ReleaseStepEventContext() {}
  [[deprecated]] static int32_t GetQccJudgeParamCpuFreq() { return 0; }
  [[deprecated]] static std::string GetSceneSessionId() { return ""; }

  // Back to the state before InitContext, for tests: no agent, no level, no debug mode. The
  // persistent objects made stay.
  static void ResetForTests();

 private:
  static void PostEngineMetaInfo();
  static void EnsureCallbackObject();
  static std::shared_ptr<HostObject> Agent();
  static HostValue CallAgent(const char* method, const HostArgs& args);

  static inline std::atomic<bool> inLevelState{false};
  static inline std::atomic<bool> debugMode{false};
  static inline CasEvent<const std::string&> sMarkLevelLoadNotifyEvent;
  static inline CasEvent<const std::string&> sQualityNotifyEvent;
  static inline CasEvent<int32_t, const std::string&, const std::string&> sLogNotifyEvent;
};

}  // namespace sg::telemetry
