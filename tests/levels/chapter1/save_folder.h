// A save file of its own for a level test whose level unlocks pictures or records an ending:
// the game state writes through the store, which lives in a folder removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/application.h"
#include "engine/storage/preference_store.h"

namespace sg::test {

struct SaveFolder {
  explicit SaveFolder(Application& app) {
    static std::atomic<int> count{0};
    dir = std::filesystem::temp_directory_path() /
          ("sg-ch1-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
  }
  ~SaveFolder() { std::filesystem::remove_all(dir); }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  std::filesystem::path dir;
};

}  // namespace sg::test
