// Name resolution over HTTP, served by a class of the phone's host runtime. Resolving may be
// asked from any thread; the rest on the main thread. Without the host class (a desktop) every
// call says what is missing and gives nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/native/phone_host.h"

namespace sg::telemetry {

class HttpDns {
 public:
  static constexpr const char* ServiceClass = "com.veloran.nimbara.httpdns.HttpDnsService";

  static void Init(const std::string& appId, bool debug, int32_t timeout);
  static bool SetOpenId(const std::string& openId);  // false before a successful Init
  static std::optional<std::string> GetAddrByName(const std::string& domain);

  static void ResetForTests();  // forgets the service object
};

class IHttpDnsService {
 public:
  virtual ~IHttpDnsService() = default;
  virtual void Init(const std::string& appId, bool debug, int32_t timeout) = 0;
  virtual bool SetOpenId(const std::string& openId) = 0;
  virtual std::optional<std::string> GetAddrByName(const std::string& domain) = 0;
};

class HttpDnsService : public IHttpDnsService {
 public:
  void Init(const std::string& appId, bool debug, int32_t timeout) override {
    HttpDns::Init(appId, debug, timeout);
  }
  bool SetOpenId(const std::string& openId) override { return HttpDns::SetOpenId(openId); }
  std::optional<std::string> GetAddrByName(const std::string& domain) override {
    return HttpDns::GetAddrByName(domain);
  }
};

}  // namespace sg::telemetry
