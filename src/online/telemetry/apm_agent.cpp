/*
 * Passes performance data and level marks to a monitoring agent, along two routes. Some calls go
 * by method name to a host object that InitContext creates and the shared state holds; others go
 * straight to native functions looked up by name. Until InitContext has stored the agent, host
 * calls through CallAgent do nothing and the queries return fixed defaults. Notices come back
 * through the On...Notify methods to observers, for which a callback object is created on demand.
 * The inLevelState flag, switched by MarkLoadlevel and MarkLevelFin, gates some of the native
 * posts.
 */
#include "online/telemetry/apm_agent.h"

#include <mutex>
#include <thread>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "online/telemetry/apm_callback_component.h"
#include "online/telemetry/apm_frame_processor.h"
#include "online/telemetry/apm_native.h"

namespace sg::telemetry {
namespace {
// Fn must be the entry's exact function pointer type, because a lookup by name cannot reveal a
// mismatch.
template <class Fn>
Fn Get(const char* name) {
  return ApmNative().Get<Fn>(name);
}
using Text = const char*;

// The mutex guards both handles. The agent is owned here, while callbackObject only tracks its
// object and has to be tested with get() before use.
struct State {
  std::mutex mutex;
  std::shared_ptr<HostObject> agent;
  Ref<Object> callbackObject;
};
State& S() {
  static State state;
  return state;
}

// Reads the value only when it holds exactly T. Nothing is converted: an int64_t answer read as
// int32_t gives otherwise.
template <class T>
T As(const HostValue& v, T otherwise) {
  if (auto* value = std::get_if<T>(&v)) return *value;
  return otherwise;
}

bool IsGles(int32_t deviceType) {
  return deviceType == kGraphicsOpenGLES3 || deviceType == kGraphicsOpenGLES2;
}
}  // namespace

std::shared_ptr<HostObject> ApmAgent::Agent() {
  // The returned copy shares ownership, so callers can use the agent after the lock is released,
  // and it stays alive even if the stored handle is reset meanwhile.
  std::lock_guard lock(S().mutex);
  return S().agent;
}

HostValue ApmAgent::CallAgent(const char* method, const HostArgs& args) {
  auto agent = Agent();
  // Without an agent the call is dropped and a default HostValue comes back, so methods that send
  // data need no check of their own.
  if (!agent) return HostValue();
  return agent->Call(method, args);
}

// Returns 0 on success, -1 when an agent is already stored, -2 when the host object cannot be
// created and -3 when there is no current activity to pass on.
int32_t ApmAgent::InitContext(const std::string& appId, bool /*debug: the mode set before*/) {
  auto host = phone_host();
  host->ExceptionClear();
  if (Agent()) return -1;
  auto agent = host->New(AgentClass, {});
  if (!agent) return -2;
  {
    std::lock_guard lock(S().mutex);
    // The agent must be stored before PostEngineMetaInfo runs, since that method fetches it
    // through Agent(). The inner scope ends the lock first, because Agent() takes the same
    // non-recursive mutex.
    S().agent = agent;
  }
  HostValue activity = host->GetStatic(kEnginePlayerClass, "currentActivity");
  auto current = As<std::shared_ptr<HostObject>>(activity, nullptr);
  if (!current) return -3;
  PostEngineMetaInfo();
  agent->Call("initContext", {current, appId, std::string("corvo"), bool(debugMode)});
  Object& object = app().CreateObject("ApmFrameProcessor");
  app().DontDestroyOnLoad(object);
  // The frame processor is added only after initContext has been called, so the early returns
  // above leave no such object behind.
  object.Add<ApmFrameProcessor>();
  return 0;
}

void ApmAgent::PostEngineMetaInfo() {
  auto agent = Agent();
  if (!agent) return;
  // A standard exception while reading the device or calling the agent is logged and goes no
  // further, so InitContext continues without the engine information.
  try {
    GraphicsDeviceInfo g = render_plugin()->DeviceInfo();
    // The explicit int32_t values fix the type the host receives: both flags travel as the
    // integers 1 or 0, not as bool.
    agent->Call("setEngineMetaInfo", {int32_t{1}, g.engineVersion, g.deviceType, g.vendor, g.name,
                                      g.version, g.memorySize, int32_t{g.multiThreaded ? 1 : 0},
                                      g.renderTargetCount, int32_t{IsGles(g.deviceType) ? 1 : 0}});
  } catch (const std::exception& e) {
    log::Error(std::string(e.what()) + "\n" + typeid(e).name());
  }
}

void ApmAgent::EnsureCallbackObject() {
  // The lock spans the test and the creation, so two threads cannot both create the object.
  // Nothing called below may use Agent(), which would wait on this same mutex.
  std::lock_guard lock(S().mutex);
  // The reference is empty on first use and also once the object is gone; in both cases a new one
  // is made.
  if (S().callbackObject.get()) return;
  Object& object = app().CreateObject(CallbackObjectName);
  S().callbackObject = Ref<Object>(object);
  object.Add<ApmCallBackComponent>();
  app().DontDestroyOnLoad(object);
}

void ApmAgent::MarkLoadlevel(const std::string& sceneName) {
  // The flag is set whether or not an agent exists, so it says that a level is in progress, not
  // that monitoring works.
  inLevelState = true;
  EnsureCallbackObject();
  CallAgent("markLevelLoad", {sceneName});
}

void ApmAgent::MarkLoadlevelCompleted() { CallAgent("markLevelLoadCompleted", {}); }

void ApmAgent::MarkLevelFin() {
  // Cleared before the agent check, so PostCpuTime and SetAppPauseState stop posting even when
  // there is no agent to tell.
  inLevelState = false;
  if (!Agent()) return;
  // The GPU name is sent while the level is still open on the agent's side; markLevelFin follows.
  CallAgent("saveGpuInfo", {render_plugin()->DeviceInfo().name});
  CallAgent("markLevelFin", {});
}

// A static host method, so it needs no agent and does not depend on InitContext.
void ApmAgent::MarkStartUpFinish() { phone_host()->CallStatic(AgentClass, "startUpFinish", {}); }

std::string ApmAgent::GetSDKVersion() {
  if (!Agent()) return "error";
  // An empty text means that the agent answered with something other than text, whereas "error"
  // means there is no agent.
  return As<std::string>(CallAgent("getSDKVersion", {}), "");
}

// Widening to int64_t keeps large values positive: 3000000000 does not fit in an int32_t.
void ApmAgent::SyncServerTime(uint32_t time) { CallAgent("syncServerTime", {int64_t{time}}); }
void ApmAgent::DisableDomCDNDomain() { CallAgent("disableDomCDNDomain", {}); }
void ApmAgent::SetOpenId(const std::string& openId) { CallAgent("setOpenId", {openId}); }
void ApmAgent::SetVersionIden(const std::string& version) {
  CallAgent("setVersionIden", {version});
}
void ApmAgent::BeginExtTag(const std::string& tagName) { CallAgent("beginExtTag", {tagName}); }
void ApmAgent::EndExtTag(const std::string& tagName) { CallAgent("endExtTag", {tagName}); }
void ApmAgent::BeginTag(const std::string& tagName) { CallAgent("beginTag", {tagName}); }
void ApmAgent::EndTag() { CallAgent("endTag", {}); }
void ApmAgent::PostEvent(int32_t key, const std::string& value) {
  CallAgent("postEvent", {key, value});
}

int32_t ApmAgent::CheckDeviceClass(const std::string& domainName) {
  if (!Agent()) return -2;
  GraphicsDeviceInfo g = render_plugin()->DeviceInfo();
  // The result is -2 both without an agent and when the answer is not an int32_t, so callers
  // cannot tell the two apart.
  return As<int32_t>(CallAgent("checkDCLSByQcc", {domainName, g.vendor, g.name}), -2);
}

void ApmAgent::CheckDeviceClassAsync(const std::string& domainName,
                                     ApmDeviceLevelEventHandle handler) {
  // The device is queried on the calling thread; the worker gets only copies of the two texts.
  GraphicsDeviceInfo g = render_plugin()->DeviceInfo();
  auto agent = Agent();
  if (!agent) return;
  // The lambda owns everything it uses, including a share of the agent, because the detached
  // thread can outlive this call. The handler runs on that thread, so it must not assume the
  // caller's.
  std::thread([agent, domainName, vendor = g.vendor, name = g.name, handler] {
    auto host = phone_host();
    // A new thread has to be attached before it may call the host. If that fails, the thread ends
    // without calling the handler, as happens above when there is no agent.
    if (host->AttachCurrentThread() < 0) return;
    // An answer of another type reaches the handler as -2, the same default as in
    // CheckDeviceClass.
    int32_t result = As<int32_t>(agent->Call("checkDCLSByQccSync", {domainName, vendor, name}), -2);
    handler(result);
    host->DetachCurrentThread();
  }).detach();
}

void ApmAgent::BeginExclude() { CallAgent("beignExclude", {}); }
void ApmAgent::EndExclude() { CallAgent("endExclude", {}); }
void ApmAgent::SetQuality(int32_t sceneQuality) { CallAgent("setQulaity", {sceneQuality}); }
void ApmAgent::SetTargetFrameRate(int32_t target) { CallAgent("setTargetFramerate", {target}); }
void ApmAgent::SetCustomizedDeviceClass(int32_t deviceLevel) {
  CallAgent("setDefinedDeviceClass", {deviceLevel});
}
void ApmAgent::UpdateNetLatency(int32_t mills) { CallAgent("postNetLatency", {mills}); }

int32_t ApmAgent::GetApmInfo(ApmInfoType type, bool useAPMCache) {
  if (!Agent()) return -1;
  // The CPU temperature comes directly from the native function, with the cache choice passed as
  // an integer; the other types go through the host agent, where an answer that is not an int32_t
  // becomes -1.
  if (type == ApmInfoType::CpuTemperature)
    return Get<int32_t (*)(int32_t)>("vexaNativeGetCpuTemp")(Flag(useAPMCache));
  return As<int32_t>(CallAgent("getApmInfo", {int32_t(type), useAPMCache}), -1);
}

void ApmAgent::PostStepEvent(const std::string& category, int32_t stepId, StreamStatus status,
                             int32_t code, const std::string& msg, const std::string& extraKey,
                             bool authorize, bool finish) {
  CallAgent("postStepEvent",
            {category, stepId, int32_t(status), code, msg, extraKey, authorize, finish});
}

void ApmAgent::PostFrame() {
  if (!Agent()) return;
  // The native side takes a whole number, so the frame's deltaTime is scaled by 1000 first.
  Get<void (*)(int32_t)>("vexaNativePostFrame")(WholeUnits(app().clock().deltaTime, 1000));
}

void ApmAgent::PostCoordinate(int32_t x, int32_t y, int32_t z, float pitch, float yaw, float roll) {
  if (!Agent()) return;
  Get<void (*)(float, float, float, float, float, float)>("vexaNativePostCoordinate")(
      float(x), float(y), float(z), pitch, yaw, roll);
}

void ApmAgent::InvokeCpuAffinity() {
  if (!Agent()) return;
  Get<void (*)()>("vexaNativeGetCpuAffinity")();
}

void ApmAgent::PostCpuTime(int32_t x, int32_t y) {
  // Gated by the level flag rather than by the agent: calls outside MarkLoadlevel and MarkLevelFin
  // are ignored.
  if (!inLevelState) return;
  Get<void (*)(int32_t, int32_t)>("vexaNativePostCpuTime")(x, y);
}

void ApmAgent::SetAppPauseState(int32_t flag) {
  if (!inLevelState) return;
  Get<void (*)(int32_t)>("vexaNativeSetAppPauseState")(flag);
}

int32_t ApmAgent::GetPostCpuFlag() { return Get<int32_t (*)()>("vexaNativeGetPostCpuFlag")(); }
int32_t ApmAgent::GetPostGpuFlag() { return Get<int32_t (*)()>("vexaNativeGetPostGpuFlag")(); }

// Like the two getters above, this calls the native function without asking for an agent; any
// non-zero answer counts as true.
bool ApmAgent::SetPostValueQueueLength(int32_t length) {
  return Get<int32_t (*)(int32_t)>("vexaNativeSetPostValueQueueLength")(length) != 0;
}

void ApmAgent::BeginTupleWrap(const std::string& tupleName) {
  Get<void (*)(Text)>("vexaNativeBeginTupleWrap")(tupleName.c_str());
}
void ApmAgent::EndTupleWrap() { Get<void (*)()>("vexaNativeEndTupleWrap")(); }

namespace {
// One native entry serves one, two or three values. The type tells how many count and the rest are
// filled with 0: posting 1.5 and 2 sends kFloatFloat with 1.5, 2, 0.
void PostFloats(PostValueType type, const std::string& category, const std::string& key, float a,
                float b, float c) {
  Get<void (*)(int32_t, Text, Text, float, float, float)>("vexaNativePostVFloat")(
      int32_t(type), category.c_str(), key.c_str(), a, b, c);
}
void PostInts(PostValueType type, const std::string& category, const std::string& key, int32_t a,
              int32_t b, int32_t c) {
  Get<void (*)(int32_t, Text, Text, int32_t, int32_t, int32_t)>("vexaNativePostVInt")(
      int32_t(type), category.c_str(), key.c_str(), a, b, c);
}
}  // namespace

void ApmAgent::PostValueF(const std::string& category, const std::string& key, float a) {
  PostFloats(PostValueType::kFloat, category, key, a, 0, 0);
}
void ApmAgent::PostValueF(const std::string& category, const std::string& key, float a, float b) {
  PostFloats(PostValueType::kFloatFloat, category, key, a, b, 0);
}
void ApmAgent::PostValueF(const std::string& category, const std::string& key, float a, float b,
                          float c) {
  PostFloats(PostValueType::kFloatFloatFloat, category, key, a, b, c);
}
void ApmAgent::PostValueI(const std::string& category, const std::string& key, int32_t a) {
  PostInts(PostValueType::kInt, category, key, a, 0, 0);
}
void ApmAgent::PostValueI(const std::string& category, const std::string& key, int32_t a,
                          int32_t b) {
  PostInts(PostValueType::kIntInt, category, key, a, b, 0);
}
void ApmAgent::PostValueI(const std::string& category, const std::string& key, int32_t a, int32_t b,
                          int32_t c) {
  PostInts(PostValueType::kIntIntInt, category, key, a, b, c);
}
void ApmAgent::PostValueS(const std::string& category, const std::string& key,
                          const std::string& value) {
  // The native function receives pointers into the caller's strings, which are valid for the
  // duration of the call.
  Get<void (*)(Text, Text, Text)>("vexaNativePostV1S")(category.c_str(), key.c_str(),
                                                       value.c_str());
}
void ApmAgent::PostValueCoordinate(const std::string& category, const std::string& key, float x,
                                   float y, float z, float pitch, float yaw, float roll) {
  Get<void (*)(Text, Text, float, float, float, float, float, float)>(
      "vexaNativePostValueCoordinate")(category.c_str(), key.c_str(), x, y, z, pitch, yaw, roll);
}

RenderEventFunc ApmAgent::GetStartTimingFunc() {
  // Two steps: the named entry is called at once, and the address it returns is the render event
  // function handed to the caller.
  return reinterpret_cast<RenderEventFunc>(Get<void* (*)()>("GetStartTimingFunc")());
}
RenderEventFunc ApmAgent::GetEndTimingFunc() {
  return reinterpret_cast<RenderEventFunc>(Get<void* (*)()>("GetEndTimingFunc")());
}

void ApmAgent::SetOnMarkLevelLoadObserver(VexaOnMarkLevelLoadObserver observer) {
  // The callback object is ensured before subscribing, so an observer can be set before the first
  // MarkLoadlevel.
  EnsureCallbackObject();
  sMarkLevelLoadNotifyEvent.Subscribe(std::move(observer));
}
void ApmAgent::SetOnSetQualityObserver(VexaQualityObserver observer) {
  EnsureCallbackObject();
  sQualityNotifyEvent.Subscribe(std::move(observer));
}
void ApmAgent::SetOnLogObserver(VexaLogObserver observer) {
  EnsureCallbackObject();
  sLogNotifyEvent.Subscribe(std::move(observer));
}

void ApmAgent::OnMarkLevelLoadNotify(const std::string& sceneId) {
  log::Info("apmlog callee in ApmAgent::OnMarkLevelLoadNotify " + sceneId);
  if (sMarkLevelLoadNotifyEvent.HasSubscribers()) sMarkLevelLoadNotifyEvent.Raise(sceneId);
}
void ApmAgent::OnQualityNotify(const std::string& quality) {
  log::Info("apmlog callee in ApmAgent::OnQualityNotify " + quality);
  if (sQualityNotifyEvent.HasSubscribers()) sQualityNotifyEvent.Raise(quality);
}
void ApmAgent::OnLogNotify(int32_t errCode, const std::string& errMsg, const std::string& extMsg) {
  // Only extMsg goes to the log; subscribers get the code and both messages.
  log::Info("apmlog callee in ApmAgent::OnLogNotify " + extMsg);
  if (sLogNotifyEvent.HasSubscribers()) sLogNotifyEvent.Raise(errCode, errMsg, extMsg);
}

void ApmAgent::ResetForTests() {
  // Drops the agent, so InitContext can create a new one, and clears both mode flags. The callback
  // object and the observers stay as they are.
  std::lock_guard lock(S().mutex);
  S().agent.reset();
  inLevelState = false;
  debugMode = false;
}

}  // namespace sg::telemetry
