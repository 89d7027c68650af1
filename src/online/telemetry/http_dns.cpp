/*
 * Keeps one host service object and sends name lookups to it. Init sets the object up fully before
 * storing it under the mutex. The other calls copy the shared pointer and release the lock before
 * calling the host, so a slow lookup holds up no other caller, and the object outlives a reset or
 * a second Init during the call.
 */
#include "online/telemetry/http_dns.h"

#include <mutex>
#include <thread>

#include "engine/scene/log.h"

namespace sg::telemetry {
namespace {
struct State {
  std::thread::id mainThread = std::this_thread::get_id();  // the first user's thread
  std::mutex mutex;
  std::shared_ptr<HostObject> service;
};
// Built on the first call, whose thread then counts as the main one in GetAddrByName.
State& S() {
  static State state;
  return state;
}
std::shared_ptr<HostObject> Service() {
  std::lock_guard lock(S().mutex);
  return S().service;
}

// A value of another kind gives nullopt instead of throwing.
template <class T>
std::optional<T> As(const HostValue& v) {
  if (auto* value = std::get_if<T>(&v)) return *value;
  return std::nullopt;
}
}  // namespace

void HttpDns::Init(const std::string& appId, bool debug, int32_t timeout) {
  auto host = phone_host();
  HostValue activity;
  try {
    activity = host->GetStatic(kEnginePlayerClass, "currentActivity");
  } catch (const std::exception& e) {
    log::Error(std::string("HttpDns Init: no player class: ") + e.what());
    return;
  }
  auto current = As<std::shared_ptr<HostObject>>(activity);
  if (!current || !*current) {
    log::Error("currentActivityObj == null");
    return;
  }
  auto service = host->New(ServiceClass, {});
  if (!service) {
    log::Error("mHttpDnsObj == null");
    return;
  }
  // If this throws, the service stored earlier, if any, stays in place.
  service->Call("init", {*current, appId, debug, timeout});
  std::lock_guard lock(S().mutex);
  S().service = std::move(service);
}

bool HttpDns::SetOpenId(const std::string& openId) {
  auto service = Service();
  if (!service) return false;
  return As<bool>(service->Call("setOpenId", {openId})).value_or(false);
}

std::optional<std::string> HttpDns::GetAddrByName(const std::string& domain) {
  auto service = Service();
  if (!service) return std::nullopt;
  auto host = phone_host();
  bool worker = std::this_thread::get_id() != S().mainThread;
  // A negative result ends the lookup before the host is called, with no detach.
  if (worker && host->AttachCurrentThread() < 0) return std::nullopt;
  std::optional<std::string> address;
  try {
    address = As<std::string>(service->Call("getAddrByName", {domain}));
  } catch (...) {
    // An attached thread must be detached on this path too, before the exception travels on.
    if (worker) host->DetachCurrentThread();
    throw;
  }
  if (worker) host->DetachCurrentThread();
  return address;
}

void HttpDns::ResetForTests() {
  std::lock_guard lock(S().mutex);
  S().service.reset();
}

}  // namespace sg::telemetry
