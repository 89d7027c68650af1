// The online services behind what the game core asks of them: every save uploaded through the
// cloud client's profile service, and logout and web pages through the account SDK.
#pragma once

#include <functional>
#include <string>

#include "core/account_link.h"
#include "core/game_controller.h"

namespace sg {

class CloudSave : public CloudSaveLink {
 public:
  void Flush(const std::string& bytes) override;
  void OnFlushed(std::function<void(int code, const std::string& name)> handler) override;
};

class TesselAccountLink : public AccountLink {
 public:
  void Logout(const std::string& channel, const std::string& subChannel, bool channelOnly) override;
  void OpenUrl(const std::string& url) override;
  std::string GetEncodeUrl(const std::string& url) override;
};

}  // namespace sg
