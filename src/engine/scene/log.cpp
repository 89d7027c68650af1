/*
 * Each line passes through Write, which counts errors, echoes to stderr and calls the listeners
 * while holding one lock. The listeners, the echo flag and the error count live in a single
 * registry. Listen hands back a Subscription whose destructor takes the listener out of that
 * registry again.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace sg::log {
namespace {
struct Registry {
  std::recursive_mutex mutex;  // lines may come from any thread, and a listener may log
  std::vector<std::pair<int, std::function<void(const LogLine&)>>> listeners;
  int next_id = 1;
  bool echo = true;
  int errors = 0;
};
// Built on first use, so code that runs during static initialisation can already log.
Registry& registry() {
  static Registry r;
  return r;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (level == LogLevel::Error) ++r.errors;
  // A string_view need not end in a zero byte, so the length is passed along.
  if (r.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
  LogLine line{level, std::string(text)};
  auto listeners = r.listeners;  // a listener may unsubscribe while hearing
  // A listener removed by an earlier one still hears this line; one added meanwhile does not.
  for (auto& [id, fn] : listeners) fn(line);
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

Subscription Listen(std::function<void(const LogLine&)> listener) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  int id = r.next_id++;
  r.listeners.emplace_back(id, std::move(listener));
  return Subscription(id);
}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // Takes over the old id and drops that listener when this block ends, after the new id is in
    // place.
    Subscription old(id_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

Subscription::~Subscription() {
  if (!id_) return;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.listeners, [this](auto& p) { return p.first == id_; });
}

void SetEcho(bool echo) {
  std::lock_guard lock(registry().mutex);
  registry().echo = echo;
}
int ErrorCount() {
  std::lock_guard lock(registry().mutex);
  return registry().errors;
}
void ResetErrorCount() {
  std::lock_guard lock(registry().mutex);
  registry().errors = 0;
}

}  // namespace sg::log
