// The game on a host: the application with every engine module installed, the content found,
// the save and device flags in the data folder. The desktop program and playtest both run this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/settings.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace sg {

class Host;
class PointerDispatch;

struct GameOptions {
  Settings settings;
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  bool editor = false;  // the development run: debug keys work only here
  bool silent = false;  // no sound device, same timing
};

class Game {
 public:
  Game(Host& host, GameOptions options);
  ~Game();

  Application& app() { return *app_; }
  Input& input() { return input_; }
  const GameOptions& options() const { return options_; }

  // Loads the first scene; false when it does not exist. The host then runs the frames.
  bool Boot(const std::string& scene);

 private:
  Host& host_;
  GameOptions options_;
  Input input_;
  std::unique_ptr<Application> app_;
  std::unique_ptr<PointerDispatch> pointer_;
};

}  // namespace sg
