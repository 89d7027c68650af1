/*
 * Keeps the one session and its queue of answers. The send methods append closures owning their
 * bytes, and Deliver runs them, finding the receiving object only then, so an answer with no
 * receiver is dropped. Apart from Get, these methods touch shared state without locking, so the
 * caller must hold the mutex.
 */
#include "service.h"

#include <utility>

namespace skiff_standin {

Service& Service::Get() {
  static Service service;
  return service;
}

bool Service::TakeFault(const std::string& kind, Outcome& out) {
  auto it = faults.find(kind);
  if (it == faults.end()) return false;
  out = it->second;
  faults.erase(it);
  return true;
}

void Service::SendBuffer(const char* cls, const char* method, Bytes bytes) {
  answers.push_back([this, cls, method, bytes = std::move(bytes)] {
    auto it = newest.find(cls);
    if (it == newest.end() || !buffer) return;  // nobody to tell
    buffer(it->second, method, bytes.empty() ? nullptr : bytes.data(), int32_t(bytes.size()));
  });
}

void Service::SendState(int32_t state, const Outcome& outcome) {
  Writer w;
  outcome.WriteTo(w);
  answers.push_back([this, state, bytes = w.bytes()] {
    auto it = newest.find(kClient);
    if (it == newest.end() || !resultBuffer) return;
    resultBuffer(it->second, "OnStateChangeProc", state, bytes.data(), int32_t(bytes.size()));
  });
}

void Service::Deliver() {
  if (holding) return;
  // Only what was queued before this update; answers to requests made from inside a callback
  // go out with the next one.
  auto due = std::move(answers);
  answers.clear();
  for (auto& answer : due) answer();
}

// Registered objects, callbacks, the async counter and the clock offset survive, so ids are not
// reused after a restart.
void Service::Reset() {
  initialized = false;
  haveLogin = false;
  signedIn = false;
  openId.clear();
  accessToken.clear();
  refreshToken.clear();
  answers.clear();
  faults.clear();
  holding = false;
  store.Close();
}

}  // namespace skiff_standin
