// A game on a fresh headless host, for the verbs that look at one scene at a time.
#pragma once

#include <memory>
#include <string>

#include "app/game.h"
#include "host/headless/headless_host.h"
#include "verbs.h"

namespace sg {

struct Session {
  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<Game> game;
  // Null, with the reason printed, when the settings do not load.
  static std::unique_ptr<Session> Open(const CommonOptions& o, const std::string& folder);
  bool Boot(const std::string& scene);
};

std::vector<std::string> AllScenes(const CommonOptions& o);

}  // namespace sg
