/*
 * Supplies the fallback bodies that log each request and do nothing else, and finds the running
 * application's link through its service table, where an overriding implementation can take their
 * place.
 */
#include "core/account_link.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {

void AccountLink::Logout(const std::string& channel, const std::string& subChannel,
                         bool channelOnly) {
  log::Info("Logout channel=" + channel + ", subChannel=" + subChannel +
            ", channelOnly=" + (channelOnly ? "true" : "false") + " (no account services here)");
}

void AccountLink::OpenUrl(const std::string& url) {
  log::Info("OpenUrl url=" + url + " (no account services here)");
}

std::string AccountLink::GetEncodeUrl(const std::string& url) {
  log::Info("GetEncodeUrl url=" + url + " (no account services here)");
  // Returned unchanged and not empty, since callers read an empty string as failure.
  return url;
}

AccountLink& AccountLink::Get() { return Application::Current().Service<AccountLink>(); }

}  // namespace sg
