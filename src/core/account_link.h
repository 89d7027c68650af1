// What the game core and the title ask of the account services: logging out, and web pages in
// the account's web view. The online services provide it; without them (an offline build) the
// calls are logged and nothing opens.
#pragma once

#include <memory>
#include <string>

namespace sg {

class AccountLink {
 public:
  virtual ~AccountLink() = default;
  virtual void Logout(const std::string& channel, const std::string& subChannel, bool channelOnly);
  // Opens a page in the web view: orientation Auto, not full screen, encoded, no extra data,
  // not in the system browser, as every page of the title opens.
  virtual void OpenUrl(const std::string& url);
  // The account SDK's form of an address, with its own login parameters; empty on failure.
  virtual std::string GetEncodeUrl(const std::string& url);

  // The link of the running application (a default that only logs, until one is provided).
  static AccountLink& Get();
};

}  // namespace sg

namespace sg {
// The operator's page addresses, deployment settings handed down by the app.
struct PageAddresses {
  std::string contract, privacy, children, second;  // the four policy pages
  std::string privacyAssistant, privacyAssistantGameId;
};
}  // namespace sg
