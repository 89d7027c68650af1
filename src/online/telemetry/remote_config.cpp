/*
 * Reads remote settings and drives tracing through the core library's C entries, asked for by
 * name. Both singletons pass their arguments straight on; texts come back through a local buffer
 * that Buffered allocates and turns into an optional. Settings changes travel the other way,
 * through a callback registered when RemoteConfig is first used and raised as an event.
 */
#include "online/telemetry/remote_config.h"

#include <vector>

#include "engine/scene/log.h"
#include "online/telemetry/nimbara_native.h"

namespace sg::telemetry {
namespace {
template <class Fn>
Fn Get(const char* name) {
  return NimbaraNative().Get<Fn>(name);
}
using Text = const char*;

// A text the library writes into a buffer of the given capacity; none after a failure or when
// it is empty.
template <class Fill>
std::optional<std::string> Buffered(int32_t capacity, Fill&& fill) {
  // One byte more than the library is told of. With a capacity of 4 it may fill bytes 0 to 3, and
  // byte 4 still ends the text.
  std::vector<char> buffer(size_t(capacity) + 1, '\0');
  if (!fill(buffer.data(), capacity)) return std::nullopt;
  buffer[size_t(capacity)] = '\0';
  std::string text(buffer.data());
  if (text.empty()) return std::nullopt;
  return text;
}
}  // namespace

RemoteConfig& RemoteConfig::Instance() {
  static RemoteConfig instance;
  return instance;
}

// No refresh is heard before the first Instance() call. Should the lookup throw, the static stays
// unbuilt and the next call tries again.
RemoteConfig::RemoteConfig() {
  Get<void (*)(void (*)(const char*))>("rivo_remoteconfig_SetCallback")(&OnConfigureRefreshed);
}

// Runs on whatever thread the library calls from, so subscribers must not assume their own. A null
// list is logged and raised as an empty text.
void RemoteConfig::OnConfigureRefreshed(const char* keyList) {
  std::string keys = keyList ? keyList : "";
  log::Info("OnConfigureRefreshed KeyList : " + keys);
  if (RemoteConfigRefreshedEvent.HasSubscribers()) RemoteConfigRefreshedEvent.Raise(keys);
}

int32_t RemoteConfig::GetInt(const std::string& key, int32_t defaultValue) {
  return Get<int32_t (*)(Text, int32_t)>("rivo_remoteconfig_GetInt")(key.c_str(), defaultValue);
}

int64_t RemoteConfig::GetLong(const std::string& key, int64_t defaultValue) {
  return Get<int64_t (*)(Text, int64_t)>("rivo_remoteconfig_GetLong")(key.c_str(), defaultValue);
}

// Booleans cross the C boundary as int32_t both ways; any nonzero answer is true.
bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
  return Get<int32_t (*)(Text, int32_t)>("rivo_remoteconfig_GetBool")(key.c_str(),
                                                                      Flag(defaultValue)) != 0;
}

double RemoteConfig::GetDouble(const std::string& key, double defaultValue) {
  return Get<double (*)(Text, double)>("rivo_remoteconfig_GetDouble")(key.c_str(), defaultValue);
}

// The default goes to the library along with the buffer; a failed call or an empty text gives an
// empty string here.
std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
  auto entry = Get<int32_t (*)(Text, char*, int32_t, Text)>("rivo_remoteconfig_GetString");
  return Buffered(kStringCapacity,
                  [&](char* buffer, int32_t capacity) {
                    return entry(key.c_str(), buffer, capacity, defaultValue.c_str()) != 0;
                  })
      .value_or("");
}

TraceService& TraceService::Instance() {
  static TraceService instance;
  return instance;
}

// Absent both when the library reports failure and when it writes an empty text; the caller cannot
// tell which.
std::optional<std::string> TraceService::GetTraceId() {
  auto entry = Get<int32_t (*)(char*, int32_t)>("rivo_trace_GetTraceId");
  return Buffered(kTextCapacity,
                  [&](char* buffer, int32_t capacity) { return entry(buffer, capacity) != 0; });
}

std::optional<std::string> TraceService::CreateContext(const std::string& parentContext,
                                                       int32_t privateType) {
  auto entry = Get<int32_t (*)(Text, int32_t, char*, int32_t)>("rivo_trace_CreateContext");
  return Buffered(kTextCapacity, [&](char* buffer, int32_t capacity) {
    return entry(parentContext.c_str(), privateType, buffer, capacity) != 0;
  });
}

// No span is remembered here: `context` is all that ties start, flush and finish together, so pass
// the same text to all three.
void TraceService::SpanStart(const std::string& context, const std::string& name,
                             const std::string& caller, const std::string& callee) {
  Get<void (*)(Text, Text, Text, Text)>("rivo_trace_SpanStart")(context.c_str(), name.c_str(),
                                                                caller.c_str(), callee.c_str());
}

void TraceService::SpanFlush(const std::string& context, const std::string& key,
                             const std::string& value) {
  Get<void (*)(Text, Text, Text)>("rivo_trace_SpanFlush")(context.c_str(), key.c_str(),
                                                          value.c_str());
}

void TraceService::SpanFinish(const std::string& context, int32_t errorCode,
                              const std::string& errorMessage) {
  Get<void (*)(Text, int32_t, Text)>("rivo_trace_SpanFinish")(context.c_str(), errorCode,
                                                              errorMessage.c_str());
}

}  // namespace sg::telemetry
