// The login simulator's data, for development runs on a machine without the SDK's adapter:
// login and logout answers kept as JSON texts in files of the project, and values of the SDK's
// configuration file there. Nothing in a built game reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sg {

class CorvoEditorData {
 public:
  static constexpr const char* AndroidConfigPath = "Plugins/Android/assets/TesselConfig.ini";
  static constexpr const char* iOSConfigPath =
      "Plugins/iOS/NimbaraSDK/TesselCore/TesselAppSetting.bundle/TesselConfig.ini";

  // Settings of the development run: the project's root (its data folder is "Assets" in it)
  // and the token every simulated login carries in place of the file's own.
  static inline std::filesystem::path projectDir = ".";
  static inline std::string simulatorToken = "PMBAAHPWXUWLBFPKK_k9c0x8t05p3e8d58y7q4n5k27q2x4h41";

  // The folder of the data files, relative to the project's root.
  static std::string dataFilePath();

  // The answer to a login on that channel, with this method id and the simulator's token; the
  // file's text unchanged when it is no login record, empty when there is none. A channel or
  // sub-channel that would lead out of the data folder is refused with an empty answer.
  static std::string GetLoginData(int32_t methodId, const std::string& channel,
                                  const std::string& subChannel);
  static std::string GetLogoutData();
  // The file's whole text; a missing file is created empty.
  static std::string GetData(const std::string& path);
  static void WriteLoginData(const std::string& data);
  // A value of the SDK's configuration file; empty when the file or the key is missing.
  static std::string GetConfig(const std::string& key);
};

}  // namespace sg
