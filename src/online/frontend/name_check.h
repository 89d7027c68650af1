// The name check of the true ending's input screen: every changed name goes, one request per
// field at a time, to the text-moderation web service over HTTPS. A refused name is replaced by
// the service's text and blocks the confirmation until the player changes it; an accepted name,
// and one whose request failed, passes. Transfers run off the main thread; the screen polls.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/name_gate.h"
#include "engine/scene/component.h"

namespace sg {

class UIInputField;

// Deployment settings; with no host or key a check fails at once and the name passes.
struct ModerationSettings {
  std::string host;  // "name" or "name:port"; always spoken to over HTTPS
  uint32_t app_id = 0;
  std::string key;      // the HMAC key, a secret: never logged
  std::string ca_file;  // certificates to trust besides the system's; empty for the system's
  uint32_t version = 20190918;
};

// One POST to "/uic" in flight on a thread of its own. Read the outcome once done() is true.
class ModerationRequest {
 public:
  // Starts the transfer, or ends it at once (failed) when the settings name no service.
  static std::shared_ptr<ModerationRequest> Post(const ModerationSettings& settings,
                                                 std::string body);
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Asks the transfer to stop; it ends soon after, as failed. Nobody waits for it.
  void Cancel() { cancel_.store(true); }

  bool failed = false;  // connection, certificate or protocol error
  std::string answer;   // the body, read whole
  std::string error;

 private:
  friend struct ModerationTransfer;
  std::atomic<bool> done_{false}, cancel_{false};
};

// "app&nonce&ts" as Base64, a dot, and its HMAC-SHA256 under the key in upper-case hex.
std::string ModerationToken(uint32_t appId, const std::string& key, int64_t nonce, int64_t ts);
// The request's JSON, keys in the service's order; text that is not valid UTF-8 is repaired.
std::string ModerationBody(const std::string& token, uint32_t appId, uint32_t version,
                           const std::string& name);

class DirtyWordController : public Component, public NameGate {
 public:
  static void Describe(Schema<DirtyWordController>& s);

  Ref<UIInputField> BoyNameInputField, GirlNameInputField;
  std::string mBoyName, mGirlName;
  bool IsWaitingResultBoy = false, IsWaitingResultGirl = false;
  bool IsBoyNameOk = true, IsGirlNameOk = true;

  bool IsCanSend() const override;
  void Update() override;
  void OnDestroy() override;

  Routine UploadText(std::string text, bool isBoy);
  void ResuleHandle(const std::string& response, bool isBoy, const std::string& sent);

 private:
  std::string NewToken(const ModerationSettings& settings);
  std::vector<std::shared_ptr<ModerationRequest>> pending_;
};

}  // namespace sg
