// Deployment settings: one JSON file, every key optional, with defaults that work offline.
// No secret is compiled in; keys and hosts come only from here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sg {

struct Settings {
  std::filesystem::path content_dir;  // text sources; found beside the program when empty
  std::filesystem::path baked_dir;    // baked pictures and sound; likewise
  std::filesystem::path native_dir;   // the operator's native libraries, loaded by name
  std::filesystem::path service_db;   // the stand-ins' shared account and cloud file
  std::string first_scene = "Launch";
  // The name check's web service; with no host set a check fails at once and the name passes.
  std::string moderation_host, moderation_app_id, moderation_key, moderation_ca_file;
  std::string moderation_version = "20190918";
  // The cloud game service: the game's ids and key there, its endpoint ("file:<service_db>" on
  // the stand-ins when empty), and the channels' app ids.
  int64_t skiff_game_id = 0;
  std::string tessel_game_id, skiff_game_key, skiff_url, orbi_app_id, yappa_app_id;
  std::string yappa_package;  // the Yappa app, whose presence the login scene asks about
  // The operator's pages, opened in the account's web view from the title's options.
  std::string policy_contract_url, policy_privacy_url, policy_children_url, policy_second_url;
  std::string policy_privacy_guide_url;  // the older privacy guide, on the login scene
  std::string privacy_assistant_url, privacy_assistant_game_id;
  // The token of the development run's simulated logins; the simulator's own when unset.
  std::optional<std::string> editor_login_token;

  // Reads a settings file. On failure returns nullopt with one line saying why.
  static std::optional<Settings> Load(const std::filesystem::path& file, std::string* error);
};

// Fills what the settings left empty, from where the program stands and the data folder.
void ResolveDefaults(Settings& s, const std::filesystem::path& programDir,
                     const std::filesystem::path& dataDir);
std::filesystem::path DefaultDataDir();

}  // namespace sg
