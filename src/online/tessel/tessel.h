// The account SDK bridge's start. The login scene sets isDebug, and the app fills settings from
// the deployment, before the one Init; every other SDK operation comes after it.
#pragma once

#include <filesystem>

namespace sg {

// What the deployment tells the SDK: where this device keeps its data and the shared service
// file. Handed over once, at Init; paths only, so the line that shows them holds no secret.
struct TesselSettings {
  std::filesystem::path data_dir;
  std::filesystem::path service_db;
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
