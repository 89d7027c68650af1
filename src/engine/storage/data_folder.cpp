/*
 * Asks the application for its DataFolderPath on each call, caching nothing between calls.
 */
#include "engine/storage/data_folder.h"

#include "engine/scene/application.h"

namespace sg {

std::filesystem::path DataFolder(Application& app) {
  auto* folder = app.Find<DataFolderPath>();
  return folder ? folder->dir : std::filesystem::path(".");
}

}  // namespace sg
