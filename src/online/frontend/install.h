// The online front end in a running game: its scene types, and the services the app provides
// from its settings (the cloud save link, the account link and the deployment's values).
#pragma once

#include <filesystem>

#include "online/frontend/name_check.h"
#include "online/frontend/online_settings.h"

namespace sg {

class Application;
class TypeRegistry;

struct FrontendConfig {
  OnlineSettings online;
  ModerationSettings moderation;
  std::filesystem::path native_dir;  // where the operator's libraries are found
  std::filesystem::path data_dir;    // this device's folder, handed to the account SDK
  std::filesystem::path service_db;  // the stand-ins' shared account and cloud file
};

void RegisterFrontendTypes(TypeRegistry& registry);
void InstallOnline(Application& app, const FrontendConfig& config);

}  // namespace sg
