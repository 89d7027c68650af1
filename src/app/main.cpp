// small-gestures: the game in a window.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/game.h"
#include "host/desktop/desktop_host.h"

namespace {
// Ends with one line and a non-zero status, as a player or a script expects.
int Fail(const std::string& why, int status = 2) {
  // Errors go to stderr, which leaves stdout to the help text. The default status 2 covers a bad
  // command line or settings file; main passes 1 when the host cannot open or the scene does not
  // exist.
  std::fprintf(stderr, "small-gestures: %s\n", why.c_str());
  return status;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Small Gestures");
  std::string dataDir, settingsFile, scene;
  bool editor = false;
  cli.add_option("--data-dir", dataDir, "where the save and device flags live");
  cli.add_option("--settings", settingsFile, "a JSON file of deployment settings");
  cli.add_flag("--editor", editor, "the development run, with its debug keys");
  cli.add_option("--scene", scene, "with --editor: the scene to start in");
  try {
    // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
    // would end in Fail with status 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", cli.help().c_str());
    return 0;
  } catch (const CLI::ParseError& e) {
    return Fail(e.what());
  }
  if (!scene.empty() && !editor) return Fail("--scene needs --editor");

  sg::GameOptions options;
  if (!settingsFile.empty()) {
    std::string error;
    auto loaded = sg::Settings::Load(settingsFile, &error);
    if (!loaded) return Fail(error);
    options.settings = *loaded;
  }
  options.dataDir = dataDir.empty() ? sg::DefaultDataDir() : std::filesystem::path(dataDir);
  std::error_code ec;
  // With an error code canonical does not throw: on failure it gives an empty path, and the
  // defaults are then looked up relative to the working directory.
  auto program = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
  // Runs after both the settings file and dataDir are known, because it fills only empty fields
  // and may place service_db under dataDir.
  sg::ResolveDefaults(options.settings, program, options.dataDir);
  options.editor = editor;
  // A fresh seed each run; the game sees only the engine's seeded randomness.
  options.seed = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());

  std::string error;
  auto host = sg::DesktopHost::Open({}, &error);
  if (!host) return Fail(error, 1);
  // The game keeps a reference to the host, so it is declared after it and therefore destroyed
  // before it.
  sg::Game game(*host, options);
  if (!game.Boot(scene.empty() ? options.settings.first_scene : scene))
    return Fail("no scene named \"" + (scene.empty() ? options.settings.first_scene : scene) + "\"",
                1);
  return host->Run(game.app());
}
