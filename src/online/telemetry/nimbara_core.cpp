/*
 * Forwards each operation to a native entry found by name, turning strings into C pointers and
 * enums into numbers. The two singletons hold no state of their own, so what a call sets is kept
 * on the native side.
 */
#include "online/telemetry/nimbara_core.h"

#include "engine/scene/log.h"
#include "online/telemetry/nimbara_native.h"

namespace sg::telemetry {
namespace {
// Fn spells out the native signature, which the compiler cannot check against the library; a
// mismatch would show only at run time.
template <class Fn>
Fn Get(const char* name) {
  return NimbaraNative().Get<Fn>(name);
}
}  // namespace

NimbaraCore& NimbaraCore::Instance() {
  static NimbaraCore instance;
  return instance;
}

int32_t NimbaraCore::Initialize() {
  return Get<int32_t (*)(const uint8_t*, int32_t)>("nimbaracore_init")(nullptr, 0);
}

void NimbaraCore::SetLogLevel(int32_t level) {
  Get<void (*)(int32_t)>("nimbaracore_setLogLevel")(level);
}

bool NimbaraCore::SetRemoteConfigUrl(const std::string& url) {
  // The c_str pointer is borrowed from url, and any nonzero answer counts as true.
  return Get<int32_t (*)(const char*)>("nimbaracore_configure_seturl")(url.c_str()) != 0;
}

bool NimbaraCore::ClearRemoteConfigCache() {
  return Get<int32_t (*)()>("nimbaracore_configure_clear")() != 0;
}

void NimbaraCore::OnApplicationQuit() {
  log::Info("NimbaraCore OnApplicationQuit");
  Get<void (*)()>("nimbaracore_releaseInstance")();
}

NimbaraSDKLog& NimbaraSDKLog::Instance() {
  static NimbaraSDKLog instance;
  return instance;
}

void NimbaraSDKLog::SetLogLevel(const std::string& sdkName, ALogPriority priority) {
  // The priority crosses as its number, Error as 4.
  Get<void (*)(const char*, int32_t)>("NimbaraSDKLog_setLogLevel")(sdkName.c_str(),
                                                                   int32_t(priority));
}

void NimbaraSDKLog::SetAllLogLevel(ALogPriority priority) {
  Get<void (*)(int32_t)>("NimbaraSDKLog_setAllLogLevel")(int32_t(priority));
}

}  // namespace sg::telemetry
