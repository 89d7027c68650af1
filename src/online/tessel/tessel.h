// The account SDK bridge's start. The login scene sets isDebug, and the app fills settings from
// the deployment, before the one Init; every other SDK operation comes after it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sg {

// What the deployment tells the SDK: where this device keeps its data and the shared service
// file, and any further configuration values. Handed over once, at Init.
struct TesselSettings {
  std::filesystem::path data_dir;
  std::filesystem::path service_db;
  std::map<std::string, std::string> config;
};

class Tessel {
 public:
  static constexpr const char* LibName = "TesselCorvoAdapter";
  static inline bool isDebug = true;
  static inline TesselSettings settings;

  // Once per process: the log threshold, the callback, the deployment's values, crash
  // reporting. A failure while registering the callback reaches the caller.
  static void Init();
  static bool initialized();
};

}  // namespace sg
