// The adapter's state: its configuration, its clock, the answering thread, the accounts and
// this phone's cache, and what tests set through the side door.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account_store.h"
#include "answer_thread.h"
#include "device_cache.h"

namespace sg::standin {

using Json = nlohmann::ordered_json;
using Text = std::optional<std::string>;
using Callback = char* (*)(int32_t methodId, const char* json);

// Return codes and ids the adapter answers with (the game's vocabulary).
namespace code {
constexpr int kSuccess = 0, kSystemError = 3, kNotSupport = 7, kNeedLogin = 10,
              kInvalidArgument = 11, kNoCachedData = 1001, kCachedDataExpired = 1002;
}
namespace id {
constexpr int32_t kAutoLogin = 111, kLogin = 112, kQueryUserInfo = 116, kLogout = 117,
                  kResetGuest = 121, kWebViewClose = 411, kOpenDeepLink = 911, kShortUrl = 912,
                  kFreeFlow = 913, kCrashData = 1011, kCrashMessage = 1012;
}

class Service {
 public:
  static Service& Get();

  void SetCallback(Callback callback) { callback_ = callback; }
  AnswerThread& answers() { return answers_; }

  // ---- Configuration: the game's values over those of TesselConfig.ini in the data folder
  bool UpdateConfig(const std::string& json);
  Text Config(const std::string& key);

  // ---- Login, on the answering thread
  void Login(int32_t methodId, const Text& channel, const Text& permissions);
  void AutoLogin();
  void Logout();
  void QueryUserInfo();
  void ResetGuest();
  void Unsupported(int32_t methodId);
  // An answer with this code (and these further keys) from the answering thread.
  void AnswerLater(int32_t methodId, int retCode, std::string message, Json extra = Json::object());
  Text CachedLoginText();  // on the caller's thread

  // ---- Tools and pages
  bool IsAppInstalled(const Text& name);
  void OpenPage(int32_t answerId, const Text& url);
  Text EncodeUrl(const Text& url);

  // ---- Crash reporting, into tessel_crash.log in the data folder
  void EnableCrashCallbacks() { crashCallbacks_ = true; }
  void CloseCrashReport() { crashClosed_ = true; }
  void RecordCrashLine(std::string line);
  void ReportException(std::string report);

  // Tests only: see standin_tessel_side_door.
  std::string SideDoor(const std::string& json);

 private:
  Service() = default;
  int64_t Now();
  void EnsureOpen();
  std::string Answer(int32_t methodId, const Json& body);
  bool AnsweredWithFailure(int32_t methodId);  // the side door armed a failure
  std::string ChannelUser(const std::string& channel);
  Json ChannelInfo(const std::string& channel, const std::string& permissions);

  std::atomic<Callback> callback_{nullptr};
  AnswerThread answers_;
  AccountStore store_;
  DeviceCache cache_;
  std::atomic<bool> crashCallbacks_{false}, crashClosed_{false};

  std::mutex mutex_;  // guards everything below
  std::map<std::string, std::string> config_;
  int64_t clockOffset_ = 0;
  std::optional<std::pair<int, std::string>> failNext_;
  std::map<std::string, std::string> channelUsers_;
  Json apple_ = Json::object();
  std::set<std::string> installed_;
  bool openBrowser_ = true;
  std::vector<std::string> opened_, refused_;
};

}  // namespace sg::standin
