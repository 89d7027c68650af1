// The performance monitor's native half for the desktop. Nothing is measured here: every post
// is written to the call journal that tests read, the CPU and GPU flags are what a test set
// (both off by default), and the two timing functions note when the drawing ran them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../common/call_journal.h"

#define APM_ENTRY extern "C" __attribute__((visibility("default")))

namespace {
using Json = nlohmann::ordered_json;
using sg::standin::Note;
using namespace sg::standin::typed;
Json Str(const char* t) { return sg::standin::typed::S(t); }

struct State {
  std::mutex mutex;
  int32_t cpuFlag = 0, gpuFlag = 0, cpuTemp = 41;
};
State& S() {
  static auto* state = new State;
  return *state;
}
void StartTiming(int32_t eventId) { Note("StartTiming", {I(eventId)}); }
void EndTiming(int32_t eventId) { Note("EndTiming", {I(eventId)}); }
}  // namespace

APM_ENTRY void vexaNativePostFrame(int32_t frametime) {
  Note("vexaNativePostFrame", {I(frametime)});
}
APM_ENTRY void vexaNativePostCoordinate(float x, float y, float z, float pitch, float yaw,
                                        float roll) {
  Note("vexaNativePostCoordinate", {F(x), F(y), F(z), F(pitch), F(yaw), F(roll)});
}
APM_ENTRY void vexaNativePostNTL(int32_t latency) { Note("vexaNativePostNTL", {I(latency)}); }
APM_ENTRY void vexaNativePostVFloat(int32_t type, const char* category, const char* key, float a,
                                    float b, float c) {
  Note("vexaNativePostVFloat", {I(type), Str(category), Str(key), F(a), F(b), F(c)});
}
APM_ENTRY void vexaNativePostVInt(int32_t type, const char* category, const char* key, int32_t a,
                                  int32_t b, int32_t c) {
  Note("vexaNativePostVInt", {I(type), Str(category), Str(key), I(a), I(b), I(c)});
}
APM_ENTRY void vexaNativePostV1S(const char* category, const char* key, const char* value) {
  Note("vexaNativePostV1S", {Str(category), Str(key), Str(value)});
}
APM_ENTRY void vexaNativeBeginTupleWrap(const char* key) {
  Note("vexaNativeBeginTupleWrap", {Str(key)});
}
APM_ENTRY void vexaNativeEndTupleWrap() { Note("vexaNativeEndTupleWrap", {}); }
APM_ENTRY void vexaNativePostCpuTime(int32_t x, int32_t y) {
  Note("vexaNativePostCpuTime", {I(x), I(y)});
}
APM_ENTRY int32_t vexaNativeGetPostCpuFlag() {
  Note("vexaNativeGetPostCpuFlag", {});
  std::lock_guard lock(S().mutex);
  return S().cpuFlag;
}
APM_ENTRY int32_t vexaNativeGetPostGpuFlag() {
  Note("vexaNativeGetPostGpuFlag", {});
  std::lock_guard lock(S().mutex);
  return S().gpuFlag;
}
APM_ENTRY void vexaNativeSetAppPauseState(int32_t flag) {
  Note("vexaNativeSetAppPauseState", {I(flag)});
}
APM_ENTRY void vexaNativeGetCpuAffinity() { Note("vexaNativeGetCpuAffinity", {}); }
APM_ENTRY void vexaNativePostValueCoordinate(const char* category, const char* key, float x,
                                             float y, float z, float pitch, float yaw, float roll) {
  Note("vexaNativePostValueCoordinate",
       {Str(category), Str(key), F(x), F(y), F(z), F(pitch), F(yaw), F(roll)});
}
APM_ENTRY int32_t vexaNativeSetPostValueQueueLength(int32_t length) {
  Note("vexaNativeSetPostValueQueueLength", {I(length)});
  return length > 0 ? 1 : 0;
}
APM_ENTRY int32_t vexaNativeGetCpuTemp(int32_t useCache) {
  Note("vexaNativeGetCpuTemp", {I(useCache)});
  std::lock_guard lock(S().mutex);
  return S().cpuTemp;
}
APM_ENTRY void* GetStartTimingFunc() { return reinterpret_cast<void*>(&StartTiming); }
APM_ENTRY void* GetEndTimingFunc() { return reinterpret_cast<void*>(&EndTiming); }
APM_ENTRY float GetTiming() { return 0; }

// ---- For tests only -------------------------------------------------------------------------

// One JSON object of switches, answered with the library's state:
//   "reset": true                      forget the journal; both flags off
//   "cpu_flag": n, "gpu_flag": n       what the two flag entries answer
//   "take_calls": true                 answered with "calls", the entries since the last take
// Free the answer with free().
APM_ENTRY char* standin_apm_side_door(const char* json) {
  Json doc = Json::parse(json ? json : "", nullptr, false);
  Json out = Json::object();
  if (!doc.is_object()) return strdup(R"({"ok":false})");
  std::lock_guard lock(S().mutex);
  if (doc.value("reset", false)) {
    sg::standin::CallJournal::Get().Take();
    S().cpuFlag = S().gpuFlag = 0;
  }
  if (doc.contains("cpu_flag")) S().cpuFlag = doc["cpu_flag"].get<int32_t>();
  if (doc.contains("gpu_flag")) S().gpuFlag = doc["gpu_flag"].get<int32_t>();
  if (doc.value("take_calls", false)) out["calls"] = sg::standin::CallJournal::Get().Take();
  return strdup(out.dump().c_str());
}
