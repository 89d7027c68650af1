// The application's persistent data folder, where the save, the device flags and the log
// files live. The app provides it at start-up.
#pragma once

#include <filesystem>

namespace sg {

class Application;

struct DataFolderPath {
  std::filesystem::path dir;
};

// The data folder of the application; the working folder when none was provided.
std::filesystem::path DataFolder(Application& app);

}  // namespace sg
