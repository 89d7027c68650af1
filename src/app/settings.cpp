/*
 * Turns an optional JSON file into a Settings value and then fills the gaps from the program's
 * location, the environment and the data folder. Load runs first and leaves absent keys at their
 * struct defaults; ResolveDefaults then touches only fields that are still empty, so an explicit
 * setting wins. DefaultDataDir supplies the data folder when the command line names none.
 */
#include "app/settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace sg {
namespace fs = std::filesystem;

// The error pointer is written without a check on failure, so callers must pass a real string; on
// success it is left untouched.
std::optional<Settings> Settings::Load(const fs::path& file, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    *error = "cannot read the settings file " + file.string();
    return std::nullopt;
  }
  Settings s;
  try {
    auto doc = nlohmann::json::parse(in);
    // Thrown inside the try so that it shares the one handler below, which puts the file name in
    // front of the message.
    if (!doc.is_object()) throw std::runtime_error("the settings are not a JSON object");
    for (auto& [key, value] : doc.items()) {
      // Throws unless the JSON value is a string, so even numeric settings need quotes:
      // "moderation_version": "20190918" loads, the bare number 20190918 fails the whole file.
      // Only skiff_game_id is read as an integer.
      auto text = [&] { return value.get<std::string>(); };
      if (key == "content_dir")
        s.content_dir = text();
      else if (key == "baked_dir")
        s.baked_dir = text();
      else if (key == "native_dir")
        s.native_dir = text();
      else if (key == "service_db")
        s.service_db = text();
      else if (key == "first_scene")
        s.first_scene = text();
      else if (key == "moderation_host")
        s.moderation_host = text();
      else if (key == "moderation_app_id")
        s.moderation_app_id = text();
      else if (key == "moderation_key")
        s.moderation_key = text();
      else if (key == "moderation_ca_file")
        s.moderation_ca_file = text();
      else if (key == "moderation_version")
        s.moderation_version = text();
      else if (key == "skiff_game_id")
        s.skiff_game_id = value.get<int64_t>();
      else if (key == "tessel_game_id")
        s.tessel_game_id = text();
      else if (key == "skiff_game_key")
        s.skiff_game_key = text();
      else if (key == "skiff_url")
        s.skiff_url = text();
      else if (key == "orbi_app_id")
        s.orbi_app_id = text();
      else if (key == "yappa_app_id")
        s.yappa_app_id = text();
      else if (key == "yappa_package")
        s.yappa_package = text();
      else if (key == "policy_contract_url")
        s.policy_contract_url = text();
      else if (key == "policy_privacy_url")
        s.policy_privacy_url = text();
      else if (key == "policy_children_url")
        s.policy_children_url = text();
      else if (key == "policy_second_url")
        s.policy_second_url = text();
      else if (key == "policy_privacy_guide_url")
        s.policy_privacy_guide_url = text();
      else if (key == "privacy_assistant_url")
        s.privacy_assistant_url = text();
      else if (key == "privacy_assistant_game_id")
        s.privacy_assistant_game_id = text();
      else if (key == "editor_login_token")
        s.editor_login_token = text();
      else
        throw std::runtime_error("unknown setting \"" + key + "\"");
    }
  } catch (const std::exception& e) {
    *error = file.string() + ": " + e.what();
    // The partly filled Settings is dropped, so a caller never sees half a file.
    return std::nullopt;
  }
  return s;
}

fs::path DefaultDataDir() {
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
  // /data/small-gestures; with neither variable it is .local/share/small-gestures under the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return fs::path(xdg) / "small-gestures";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local/share/small-gestures";
}

void ResolveDefaults(Settings& s, const fs::path& programDir, const fs::path& dataDir) {
  // In the build tree the program is build/<preset>/bin; installed, it is <prefix>/bin.
  auto first = [](std::initializer_list<fs::path> candidates) {
    // The first existing directory wins, with its ".." parts resolved. For a program in /opt/g/bin
    // the content is /opt/g/share/small-gestures/content if that exists. When no candidate exists,
    // the installed location is returned as written, so later errors name that path.
    for (auto& c : candidates)
      if (fs::is_directory(c)) return fs::weakly_canonical(c);
    return fs::path(*candidates.begin());
  };
  if (s.content_dir.empty())
    s.content_dir =
        first({programDir / "../share/small-gestures/content", programDir / "../../../content"});
  if (s.baked_dir.empty())
    s.baked_dir = first({programDir / "../share/small-gestures/baked", programDir / "../content"});
  if (s.native_dir.empty())
    s.native_dir = first({programDir / "../lib/small-gestures", programDir / "../lib"});
  if (s.service_db.empty()) {
    // Consulted only when the settings gave no service_db; the data folder comes last.
    const char* env = std::getenv("SMALL_GESTURES_SERVICE_DB");
    s.service_db = env && *env ? fs::path(env) : dataDir / "services.sqlite";
  }
  // Must follow the service_db step, whose result it embeds: /data/services.sqlite gives
  // "file:/data/services.sqlite".
  if (s.skiff_url.empty()) s.skiff_url = "file:" + s.service_db.string();
}

}  // namespace sg
