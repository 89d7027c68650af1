// The analytics library for the desktop. There is no analytics service here: reports, switches
// and device information are kept in memory, in the call journal that tests read; an upload to
// object storage succeeds when its file can be read (or its bytes are there) and its result
// waits until the game's poller fetches it. Texts returned are malloc'ed for the caller to free.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../common/call_journal.h"

#define QRA_ENTRY extern "C" __attribute__((visibility("default")))

namespace {
using Json = nlohmann::ordered_json;
using sg::standin::Note;
using namespace sg::standin::typed;
Json Str(const char* t) { return sg::standin::typed::S(t); }
using Args = std::vector<Json>;

#pragma pack(push, 1)
struct UploadResult {
  int32_t count;
  char* bytes;
};
#pragma pack(pop)

struct State {
  std::mutex mutex;
  std::deque<std::string> results;
  std::map<std::string, Json> device;
  std::optional<int32_t> failNextUpload;
};
State& S() {
  static auto* state = new State;  // the game's poller may call in while the process ends
  return *state;
}

char* Out(const std::string& s) { return strdup(s.c_str()); }

// An upload's answer now (0 started, or the failure armed by a test) and its result later.
int32_t Upload(int32_t srcID, const char* eventName, const char* fileName, bool readable) {
  std::lock_guard lock(S().mutex);
  if (auto code = std::exchange(S().failNextUpload, std::nullopt)) return *code;
  Json result = {{"qra_result", readable ? 0 : 2},
                 {"qra_srcID", srcID},
                 {"qra_eventName", eventName ? eventName : ""},
                 {"qra_fileName", fileName ? fileName : ""}};
  S().results.push_back(result.dump());
  return 0;
}
}  // namespace

QRA_ENTRY int32_t qra_initialize(const char* appId, const char* channel, int32_t test) {
  Note("qra_initialize", {Str(appId), Str(channel), B(test)});
  return appId && *appId ? 1 : 0;
}
QRA_ENTRY void qra_enable_report(int32_t on) { Note("qra_enable_report", {B(on)}); }
QRA_ENTRY void qra_enable_device_info(int32_t on) { Note("qra_enable_device_info", {B(on)}); }
QRA_ENTRY void qra_enable_http_proxy(int32_t on) { Note("qra_enable_http_proxy", {B(on)}); }
QRA_ENTRY uintptr_t qra_get_uid() { return 4242; }
QRA_ENTRY void qra_set_log(int32_t level) { Note("qra_set_log", {I(level)}); }
QRA_ENTRY void qra_report_event(int32_t srcID, const char* name, const uint8_t* data,
                                int32_t length, int32_t binary) {
  Note("qra_report_event", {I(srcID), Str(name), X(data, length), I(length), B(binary)});
}
QRA_ENTRY int32_t qra_real_time_report_kv_event(int32_t srcID, const char* name,
                                                const uint8_t* data, int32_t length,
                                                int32_t goOffline) {
  Note("qra_real_time_report_kv_event",
       {I(srcID), Str(name), X(data, length), I(length), B(goOffline)});
  return 0;
}
QRA_ENTRY void qra_report_apple_asa_event() { Note("qra_report_apple_asa_event", {}); }
QRA_ENTRY int32_t qra_real_time_report_bin_event(int32_t srcID, const char* name,
                                                 const uint8_t* data, int32_t length,
                                                 int32_t goOffline) {
  Note("qra_real_time_report_bin_event",
       {I(srcID), Str(name), X(data, length), I(length), B(goOffline)});
  return 0;
}
QRA_ENTRY void qra_upload_file(int32_t srcID, const char* name, const uint8_t* data, int32_t length,
                               const char* dest, int32_t force) {
  Note("qra_upload_file", {I(srcID), Str(name), X(data, length), I(length), Str(dest), B(force)});
}
QRA_ENTRY int32_t qra_upload_file_by_obx(int32_t srcID, const char* name, const char* fileName,
                                         const char* path) {
  Note("qra_upload_file_by_obx", {I(srcID), Str(name), Str(fileName), Str(path)});
  return Upload(srcID, name, fileName, path && std::ifstream(path).good());
}
QRA_ENTRY int32_t qra_upload_binary_by_obx(int32_t srcID, const char* name, const char* fileName,
                                           const uint8_t* data, int64_t length) {
  Note("qra_upload_binary_by_obx",
       {I(srcID), Str(name), Str(fileName), X(data, length), L(length)});
  return Upload(srcID, name, fileName, data != nullptr);
}
// The result goes over as an untyped address: the caller lays its own structure over it.
QRA_ENTRY void* qra_get_upload_file_result() {
  std::lock_guard lock(S().mutex);
  if (S().results.empty()) return nullptr;
  std::string text = std::move(S().results.front());
  S().results.pop_front();
  auto* result = static_cast<UploadResult*>(std::malloc(sizeof(UploadResult)));
  result->count = int32_t(text.size());
  result->bytes = static_cast<char*>(std::malloc(text.size()));
  std::memcpy(result->bytes, text.data(), text.size());
  return result;
}
QRA_ENTRY void qra_free_upload_file_result(void* address) {
  auto* result = static_cast<UploadResult*>(address);
  if (!result) return;
  std::free(result->bytes);
  std::free(result);
}
QRA_ENTRY void qra_release_instance() { Note("qra_release_instance", {}); }
QRA_ENTRY char* qra_get_session_id() { return Out("desktop-session"); }
QRA_ENTRY char* qra_get_sdk_version() { return Out("desktop-1.0"); }
QRA_ENTRY void qra_set_router_address(int32_t test, const char* url) {
  Note("qra_set_router_address", {B(test), Str(url)});
}
QRA_ENTRY void qra_report_login(int32_t platform, const char* openId) {
  Note("qra_report_login", {I(platform), Str(openId)});
}
QRA_ENTRY void qra_report_loginV2(int32_t platform, const char* openId, const uint8_t* data,
                                  int32_t length) {
  Note("qra_report_loginV2", {I(platform), Str(openId), X(data, length), I(length)});
}

namespace {
Json Device(const char* key) {
  std::lock_guard lock(S().mutex);
  auto it = S().device.find(key ? key : "");
  return it == S().device.end() ? Json() : it->second;
}
int32_t SetDevice(const char* entry, const char* key, Json value, Json typed) {
  Note(entry, {Str(key), std::move(typed)});
  std::lock_guard lock(S().mutex);
  S().device[key ? key : ""] = std::move(value);
  return 0;
}
}  // namespace

QRA_ENTRY char* qra_get_string_device_info(const char* key) {
  Json v = Device(key);
  return Out(v.is_string() ? v.get<std::string>() : "");
}
QRA_ENTRY int64_t qra_get_long_device_info(const char* key) {
  Json v = Device(key);
  return v.is_number_integer() ? v.get<int64_t>() : 0;
}
QRA_ENTRY int32_t qra_get_bool_device_info(const char* key) {
  Json v = Device(key);
  return v.is_boolean() && v.get<bool>() ? 1 : 0;
}
QRA_ENTRY int32_t qra_set_string_device_info(const char* key, const char* value) {
  return SetDevice("qra_set_string_device_info", key, value ? value : "", Str(value));
}
QRA_ENTRY int32_t qra_set_long_device_info(const char* key, int64_t value) {
  return SetDevice("qra_set_long_device_info", key, value, L(value));
}
QRA_ENTRY int32_t qra_set_bool_device_info(const char* key, int32_t value) {
  return SetDevice("qra_set_bool_device_info", key, value != 0, B(value));
}

// ---- For tests only -------------------------------------------------------------------------

// One JSON object of switches, answered with the library's state:
//   "reset": true               forget the journal, pending results, device values and switches
//   "fail_next_upload": code    the next upload answers at once with that code, no result later
//   "results": ["text", ...]    results for the poller to fetch, after those already waiting
//   "take_calls": true          answered with "calls", the entries called since the last take
// The answer also holds "pending", the number of results not yet fetched. Free it with free().
QRA_ENTRY char* standin_quorra_side_door(const char* json) {
  Json doc = Json::parse(json ? json : "", nullptr, false);
  Json out = Json::object();
  std::lock_guard lock(S().mutex);
  if (!doc.is_object()) return Out(R"({"ok":false})");
  if (doc.value("reset", false)) {
    sg::standin::CallJournal::Get().Take();
    S().results.clear();
    S().device.clear();
    S().failNextUpload.reset();
  }
  if (doc.contains("fail_next_upload")) S().failNextUpload = doc["fail_next_upload"].get<int32_t>();
  if (doc.contains("results"))
    for (auto& r : doc["results"]) S().results.push_back(r.get<std::string>());
  if (doc.value("take_calls", false)) out["calls"] = sg::standin::CallJournal::Get().Take();
  out["pending"] = S().results.size();
  return Out(out.dump());
}
