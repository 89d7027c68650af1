/*
 * Builds a fresh game for one verb: the data folder is emptied, the settings are loaded and their
 * defaults resolved, then the host is made and the game on top of it. A given language is applied
 * last, once the game exists.
 */
#include "session.h"

#include <cstdio>
#include <filesystem>

#include "core/game_controller.h"
#include "engine/scene/content.h"
#include "engine/story/localisation.h"

namespace sg {
namespace fs = std::filesystem;

std::unique_ptr<Session> Session::Open(const CommonOptions& o, const std::string& folder) {
  auto s = std::make_unique<Session>();
  DriverOptions d = o.Driver(folder);
  std::error_code ec;
  // Erases whatever an earlier run left in this subfolder, so it must hold nothing worth keeping.
  fs::remove_all(d.dataDir, ec);
  fs::create_directories(d.dataDir, ec);
  GameOptions g;
  if (!o.settings.empty()) {
    std::string error;
    auto loaded = Settings::Load(o.settings, &error);
    if (!loaded) {
      std::fprintf(stderr, "playtest: %s\n", error.c_str());
      return nullptr;
    }
    g.settings = *loaded;
  }
  g.dataDir = d.dataDir;
  g.seed = o.seed;
  g.silent = true;
  ResolveDefaults(g.settings, fs::canonical("/proc/self/exe").parent_path(), g.dataDir);
  s->host = std::make_unique<HeadlessHost>(HeadlessOptions{o.fps, o.size});
  // Session declares host before game, so the game is destroyed first and never outlives the host
  // it was given.
  s->game = std::make_unique<Game>(*s->host, g);
  if (!o.language.empty()) {
    // As if the player had chosen it on the language board.
    GameController::instance().language = o.language;
    Localisation::Get().SetLanguage(o.language);
  }
  return s;
}

bool Session::Boot(const std::string& scene) { return game->Boot(scene); }

std::vector<std::string> AllScenes(const CommonOptions& o) {
  auto s = Session::Open(o, "scenes");
  return s ? Content::Get().SceneNames() : std::vector<std::string>{};
}

}  // namespace sg
