// The SDK core for the desktop. There is no configuration server: the values are those a test
// set through the side door, a refresh is announced when a test asks for one (from a thread of
// the library's own), and trace ids and contexts are counted out. Every entry is written to
// the call journal that tests read.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../common/call_journal.h"

#define CORE_ENTRY extern "C" __attribute__((visibility("default")))

namespace {
using Json = nlohmann::ordered_json;
using sg::standin::Note;
using namespace sg::standin::typed;
Json Str(const char* t) { return sg::standin::typed::S(t); }
using Refreshed = void (*)(const char*);

struct State {
  std::mutex mutex;
  Json config = Json::object();
  std::atomic<Refreshed> refreshed{nullptr};
  int traces = 0;
};
State& S() {
  static auto* state = new State;
  return *state;
}

Json Value(const char* key) {
  std::lock_guard lock(S().mutex);
  return key && S().config.contains(key) ? S().config[key] : Json();
}
// Writes `text` into a caller's buffer of `capacity` bytes, cut to fit.
int32_t Fill(const std::string& text, char* buffer, int32_t capacity) {
  if (!buffer || capacity <= 0) return 0;
  size_t n = std::min(text.size(), size_t(capacity - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return 1;
}
}  // namespace

CORE_ENTRY int32_t nimbaracore_init(const uint8_t* data, int32_t size) {
  Note("nimbaracore_init", {data ? Json("bytes") : Json(), I(size)});
  return 0;
}
CORE_ENTRY void nimbaracore_setLogLevel(int32_t level) {
  Note("nimbaracore_setLogLevel", {I(level)});
}
CORE_ENTRY int32_t nimbaracore_configure_seturl(const char* url) {
  Note("nimbaracore_configure_seturl", {Str(url)});
  return url && std::strncmp(url, "https://", 8) == 0 ? 1 : 0;
}
CORE_ENTRY int32_t nimbaracore_configure_clear() {
  Note("nimbaracore_configure_clear", {});
  std::lock_guard lock(S().mutex);
  S().config = Json::object();
  return 1;
}
CORE_ENTRY void nimbaracore_releaseInstance() { Note("nimbaracore_releaseInstance", {}); }
CORE_ENTRY void NimbaraSDKLog_setLogLevel(const char* name, int32_t priority) {
  Note("NimbaraSDKLog_setLogLevel", {Str(name), I(priority)});
}
CORE_ENTRY void NimbaraSDKLog_setAllLogLevel(int32_t priority) {
  Note("NimbaraSDKLog_setAllLogLevel", {I(priority)});
}

CORE_ENTRY void rivo_remoteconfig_SetCallback(Refreshed callback) {
  Note("rivo_remoteconfig_SetCallback", {callback ? Json("function") : Json()});
  S().refreshed = callback;
}
CORE_ENTRY int32_t rivo_remoteconfig_GetInt(const char* key, int32_t def) {
  Note("rivo_remoteconfig_GetInt", {Str(key), I(def)});
  Json v = Value(key);
  return v.is_number_integer() ? v.get<int32_t>() : def;
}
CORE_ENTRY int64_t rivo_remoteconfig_GetLong(const char* key, int64_t def) {
  Note("rivo_remoteconfig_GetLong", {Str(key), I(def)});
  Json v = Value(key);
  return v.is_number_integer() ? v.get<int64_t>() : def;
}
CORE_ENTRY int32_t rivo_remoteconfig_GetBool(const char* key, int32_t def) {
  Note("rivo_remoteconfig_GetBool", {Str(key), I(def)});
  Json v = Value(key);
  return v.is_boolean() ? (v.get<bool>() ? 1 : 0) : def;
}
CORE_ENTRY double rivo_remoteconfig_GetDouble(const char* key, double def) {
  Note("rivo_remoteconfig_GetDouble", {Str(key), D(def)});
  Json v = Value(key);
  return v.is_number() ? v.get<double>() : def;
}
// Fails for a key that is not a text; the default when the key is missing.
CORE_ENTRY int32_t rivo_remoteconfig_GetString(const char* key, char* buffer, int32_t capacity,
                                               const char* def) {
  Note("rivo_remoteconfig_GetString", {Str(key), I(capacity), Str(def)});
  Json v = Value(key);
  if (v.is_null()) return Fill(def ? def : "", buffer, capacity);
  if (!v.is_string()) return 0;
  return Fill(v.get<std::string>(), buffer, capacity);
}

CORE_ENTRY int32_t rivo_trace_GetTraceId(char* buffer, int32_t capacity) {
  std::lock_guard lock(S().mutex);
  return Fill("trace-" + std::to_string(++S().traces), buffer, capacity);
}
CORE_ENTRY int32_t rivo_trace_CreateContext(const char* parent, int32_t privateType, char* buffer,
                                            int32_t capacity) {
  Note("rivo_trace_CreateContext", {Str(parent), I(privateType), I(capacity)});
  if (!parent) return 0;
  return Fill(std::string(parent) + "/" + std::to_string(privateType), buffer, capacity);
}
CORE_ENTRY void rivo_trace_SpanStart(const char* context, const char* name, const char* caller,
                                     const char* callee) {
  Note("rivo_trace_SpanStart", {Str(context), Str(name), Str(caller), Str(callee)});
}
CORE_ENTRY void rivo_trace_SpanFlush(const char* context, const char* key, const char* value) {
  Note("rivo_trace_SpanFlush", {Str(context), Str(key), Str(value)});
}
CORE_ENTRY void rivo_trace_SpanFinish(const char* context, int32_t code, const char* message) {
  Note("rivo_trace_SpanFinish", {Str(context), I(code), Str(message)});
}

// ---- For tests only -------------------------------------------------------------------------

// One JSON object of switches, answered with the library's state:
//   "reset": true                forget the journal and the configuration
//   "config": {"key": value}     configuration values (texts, integers, doubles, booleans)
//   "refresh": "key list"        announce refreshed keys through the registered function, from
//                                a thread of the library's own, before answering
//   "take_calls": true           answered with "calls", the entries called since the last take
// Free the answer with free().
CORE_ENTRY char* standin_nimbaracore_side_door(const char* json) {
  Json doc = Json::parse(json ? json : "", nullptr, false);
  Json out = Json::object();
  if (!doc.is_object()) return strdup(R"({"ok":false})");
  {
    std::lock_guard lock(S().mutex);
    if (doc.value("reset", false)) {
      sg::standin::CallJournal::Get().Take();
      S().config = Json::object();
    }
    if (doc.contains("config"))
      for (auto& [k, v] : doc["config"].items()) S().config[k] = v;
    if (doc.value("take_calls", false)) out["calls"] = sg::standin::CallJournal::Get().Take();
  }
  if (doc.contains("refresh")) {
    std::string keys = doc["refresh"].get<std::string>();
    Refreshed callback = S().refreshed;
    out["announced"] = callback != nullptr;
    if (callback) std::thread([callback, keys] { callback(keys.c_str()); }).join();
  }
  return strdup(out.dump().c_str());
}
