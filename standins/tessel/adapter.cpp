// The adapter's C entries, one per SDK operation. Requests are answered later through the one
// callback, from the answering thread; returned texts are allocated with malloc for the caller
// to free.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "service.h"

#define CORVO_ENTRY extern "C" __attribute__((visibility("default")))

using sg::standin::Json;
using sg::standin::Service;
using sg::standin::Text;
namespace id = sg::standin::id;

namespace {
Text In(const char* text) { return text ? Text(text) : std::nullopt; }
char* Out(const Text& text) { return text ? strdup(text->c_str()) : nullptr; }
Service& S() { return Service::Get(); }
}  // namespace

CORVO_ENTRY void setCorvoCallback(sg::standin::Callback callback) { S().SetCallback(callback); }

// ---- Login ----------------------------------------------------------------------------------

CORVO_ENTRY void loginAdapter(const char* channel, const char* permissions, const char*,
                              const char*) {
  S().Login(id::kLogin, In(channel), In(permissions));
}
CORVO_ENTRY void autoLoginAdapter() { S().AutoLogin(); }
CORVO_ENTRY void logoutAdapter(const char*, const char*, int32_t) { S().Logout(); }
CORVO_ENTRY void queryUserInfoAdapter() { S().QueryUserInfo(); }
CORVO_ENTRY void resetGuestAdapter() { S().ResetGuest(); }
CORVO_ENTRY char* getLoginRetAdapter() { return Out(S().CachedLoginText()); }
CORVO_ENTRY char* getConnectRetAdapter() { return nullptr; }  // no channel is connected here

// Binding, connecting and confirmation codes need the channels' own apps; not on this device.
CORVO_ENTRY void bindAdapter(const char*, const char*, const char*, const char*) {
  S().Unsupported(113);
}
CORVO_ENTRY void canBindAdapter(const char*, const char*, const char*) { S().Unsupported(128); }
CORVO_ENTRY void bindUIAdapter(const char*) { S().Unsupported(127); }
CORVO_ENTRY void bindWithConfirmCodeAdapter(const char*, int32_t, const char*) {
  S().Unsupported(134);
}
CORVO_ENTRY void loginUIAdapter(const char*) { S().Unsupported(123); }
CORVO_ENTRY void loginWithConfirmcodeAdapter(int32_t, const char*, const char*) {
  S().Unsupported(118);
}
CORVO_ENTRY void checkAdapter(const char*, const char*, const char*, const char*) {
  S().Unsupported(133);
}
CORVO_ENTRY void checkLoginAdapter(const char*, const char*, const char*, const char*) {
  S().Unsupported(132);
}
CORVO_ENTRY void checkUniversalLinkAdapter(const char*, const char*, const char*) {
  S().Unsupported(131);
}
CORVO_ENTRY void channelPermissionAuthAdapter(const char*, const char*, const char*, const char*) {
  S().Unsupported(137);
}
CORVO_ENTRY void connectAdapter(const char*, const char*, const char*, const char*) {
  S().Unsupported(124);
}
CORVO_ENTRY void unconnectAdapter(const char*) { S().Unsupported(125); }
CORVO_ENTRY int32_t switchUserAdapter(int32_t) {
  S().Unsupported(115);
  return 0;
}

// ---- Tools ----------------------------------------------------------------------------------

CORVO_ENTRY int32_t isAppInstalledAdapter(const char* name, const char*) {
  return S().IsAppInstalled(In(name)) ? 1 : 0;
}
CORVO_ENTRY void openDeepLinkAdapter(const char* link) {
  S().OpenPage(id::kOpenDeepLink, In(link));
}
CORVO_ENTRY int32_t convertShortUrlAdapter(const char* url, const char*) {
  // No shortening service offline: the answer says so and carries the address unchanged.
  Json ret = Json::object();
  ret["link"] = url ? url : "";
  S().AnswerLater(id::kShortUrl, sg::standin::code::kNotSupport, "no short links offline", ret);
  return 1;
}
CORVO_ENTRY int32_t getFreeFlowInfoAdapter(const char*, const char*) {
  S().Unsupported(id::kFreeFlow);
  return 1;
}
CORVO_ENTRY void openSentroWebViewAdapter(const char* jsonStr) {
  Json config = Json::parse(jsonStr ? jsonStr : "", nullptr, false);
  Text url = config.is_object() && config.contains("url") && config["url"].is_string()
                 ? Text(config["url"].get<std::string>())
                 : std::nullopt;
  S().OpenPage(id::kWebViewClose, url);
}
CORVO_ENTRY void reportSentroAdapter(const char*) {}
CORVO_ENTRY void showRatingAlertAdapter() {}
CORVO_ENTRY char* getConfigChannelAdapter() {
  return Out(S().Config("CONFIG_CHANNEL").value_or("desktop"));
}
CORVO_ENTRY int32_t updateConfigAdapter(const char* json) {
  return S().UpdateConfig(json ? json : "") ? 1 : 0;
}
CORVO_ENTRY char* getConfigAdapter(const char* key) { return Out(S().Config(key ? key : "")); }

// ---- Web view: pages go to the system browser -----------------------------------------------

CORVO_ENTRY void openUrlAdapter(const char* url, int32_t, int32_t, int32_t, const char*, int32_t) {
  S().OpenPage(id::kWebViewClose, In(url));
}
CORVO_ENTRY void openEvtaCenterAdapter(const char*, const char*, const char*, const char*,
                                       const char*, const char*, int32_t, const char*) {
  S().Unsupported(id::kWebViewClose);
}
CORVO_ENTRY void openGameDataAuthCenterAdapter(const char* url, int32_t, int32_t, const char*) {
  S().OpenPage(id::kWebViewClose, In(url));
}
CORVO_ENTRY char* getEncodeUrlAdapter(const char* url) { return Out(S().EncodeUrl(In(url))); }
CORVO_ENTRY void callJSAdapter(const char*) {}  // no page of ours is open to run it
CORVO_ENTRY void closeAdapter() {
  S().AnswerLater(id::kWebViewClose, sg::standin::code::kSuccess, "closed");
}

// ---- Crash reporting ------------------------------------------------------------------------

CORVO_ENTRY void logInfoAdapter(int32_t level, const char* tag, const char* log) {
  S().RecordCrashLine("log " + std::to_string(level) + " " + (tag ? tag : "") + " " +
                      (log ? log : ""));
}
CORVO_ENTRY void setUserValueAdapter(const char* key, const char* value) {
  S().RecordCrashLine(std::string("value ") + (key ? key : "") + "=" + (value ? value : ""));
}
CORVO_ENTRY void setUserIdAdapter(const char* userId) {
  S().RecordCrashLine(std::string("user ") + (userId ? userId : ""));
}
CORVO_ENTRY void closeCrashReportAdapter() { S().CloseCrashReport(); }
CORVO_ENTRY void corvoCrashCallback() { S().EnableCrashCallbacks(); }
CORVO_ENTRY void reportExceptionAdapter(int32_t type, const char* name, const char* message,
                                        const char* stack, const char* paramsJson) {
  S().ReportException(std::to_string(type) + " " + (name ? name : "") + ": " +
                      (message ? message : "") + "\n" + (stack ? stack : "") + "\n" +
                      (paramsJson ? paramsJson : ""));
}

// ---- For tests only -------------------------------------------------------------------------

// One JSON object of switches, applied in this order, answered with the stand-in's state:
//   "reset": true                      forget every switch below, what was opened and the
//                                      configuration the game set
//   "synchronous": bool                answer on the caller's thread inside the entry
//   "open_browser": bool               really start the system browser (default true)
//   "fail_next": {"code", "msg"}       the next request answers with that code
//   "advance_clock": seconds           move the clock that tokens expire by
//   "channel_user": {"Yappa": "ann"}   who is signed in to a channel's app (default "player")
//   "apple": {"givenName", "familyName", "email"}
//   "apps_installed": ["name", ...]
//   "delete_account": "open id"        answered with "deleted": bool
//   "push": [{"id", "json"}]           call the game's callback from the answering thread;
//                                      answered with "answers", the texts it returned
//   "wait_idle_ms": n                  wait at most n ms for every answer; "idle": bool
//   "take_calls": true                 answered with "calls", the carried modules' entries
//                                      called since the last take (see carried.cpp)
// The answer also holds "opened" and "refused" (addresses given to the browser) and "now".
// Free it with free().
CORVO_ENTRY char* standin_tessel_side_door(const char* json) {
  return strdup(S().SideDoor(json ? json : "").c_str());
}
