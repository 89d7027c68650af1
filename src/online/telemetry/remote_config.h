// Remote configuration: typed values by key, and a notice when keys were refreshed, which the
// native side may send on any thread. Beside it, request tracing, on the same library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/telemetry/cas_event.h"

namespace sg::telemetry {

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual int32_t GetInt(const std::string& key, int32_t defaultValue) = 0;
  virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual double GetDouble(const std::string& key, double defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

class RemoteConfig : public IRemoteConfig {
 public:
  static constexpr int32_t kStringCapacity = 1280;
  // Made on first use, which registers the refreshed-keys notice with the library.
  static RemoteConfig& Instance();
  // The refreshed keys, as one text.
  static inline CasEvent<const std::string&> RemoteConfigRefreshedEvent;

  int32_t GetInt(const std::string& key, int32_t defaultValue) override;
  int64_t GetLong(const std::string& key, int64_t defaultValue) override;
  bool GetBool(const std::string& key, bool defaultValue) override;
  double GetDouble(const std::string& key, double defaultValue) override;
  // The library's text, or "" when it reports a failure or an empty text: the default reaches
  // the caller only through the library.
  std::string GetString(const std::string& key, const std::string& defaultValue) override;

  static void OnConfigureRefreshed(const char* keyList);

 private:
  RemoteConfig();
};

// Request tracing: a trace id, contexts and the spans within them.
class ITraceService {
 public:
  virtual ~ITraceService() = default;
  virtual std::optional<std::string> GetTraceId() = 0;
  virtual std::optional<std::string> CreateContext(const std::string& parentContext,
                                                   int32_t privateType) = 0;
  virtual void SpanStart(const std::string& context, const std::string& name,
                         const std::string& caller, const std::string& callee) = 0;
  virtual void SpanFlush(const std::string& context, const std::string& key,
                         const std::string& value) = 0;
  virtual void SpanFinish(const std::string& context, int32_t errorCode,
                          const std::string& errorMessage) = 0;
};

class TraceService : public ITraceService {
 public:
  static constexpr int32_t kTextCapacity = 128;
  static TraceService& Instance();

  // No value when the library fails or gives an empty text.
  std::optional<std::string> GetTraceId() override;
  std::optional<std::string> CreateContext(const std::string& parentContext,
                                           int32_t privateType) override;
  void SpanStart(const std::string& context, const std::string& name, const std::string& caller,
                 const std::string& callee) override;
  void SpanFlush(const std::string& context, const std::string& key,
                 const std::string& value) override;
  void SpanFinish(const std::string& context, int32_t errorCode,
                  const std::string& errorMessage) override;
};

}  // namespace sg::telemetry
