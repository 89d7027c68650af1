// The online services behind what the game core asks of them: every save uploaded through the
// cloud client's profile service, the vote cast through its extend service, and logout and web
// pages through the account SDK.
#pragma once

#include <functional>
#include <string>

#include "core/account_link.h"
#include "core/game_controller.h"
#include "engine/scene/ref.h"
#include "online/skiff/extend_service.h"

namespace sg {

// Tracked, so that a vote answer arriving after the application (and its link) is gone is
// dropped rather than delivered.
class CloudSave : public CloudSaveLink, public Tracked {
 public:
  void Flush(const std::string& bytes) override;
  void OnFlushed(std::function<void(int code, const std::string& name)> handler) override;
  // Each vote adds one answer handler, and each answer removes one.
  void Vote(int voteid) override;
  void OnVote(const skiff::VoteResponse& response);
};

class TesselAccountLink : public AccountLink {
 public:
  void Logout(const std::string& channel, const std::string& subChannel, bool channelOnly) override;
  void OpenUrl(const std::string& url) override;
  std::string GetEncodeUrl(const std::string& url) override;
};

}  // namespace sg
