/*
 * Loads two maps of flags from a JSON file once, in the constructor, then serves and changes them
 * in memory until Save writes both back, so a change with no later Save is lost.
 */
#include "engine/storage/device_flags.h"

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace sg {

DeviceFlags::DeviceFlags(std::filesystem::path file) : file_(std::move(file)) {
  auto text = files::Read(file_);
  if (!text) return;
  try {
    auto doc = nlohmann::json::parse(*text);
    // A missing section counts as empty, while a document that is not an object throws here and
    // ends in the catch.
    const auto ints = doc.value("ints", nlohmann::json::object());
    const auto strings = doc.value("strings", nlohmann::json::object());
    for (auto& [k, v] : ints.items()) ints_[k] = v.get<int>();
    for (auto& [k, v] : strings.items()) strings_[k] = v.get<std::string>();
  } catch (const std::exception& e) {
    log::Warning("device flags unreadable, starting afresh: " + std::string(e.what()));
    // A wrong type can throw halfway through, with some flags already copied; clearing both maps
    // leaves either the whole file or nothing.
    ints_.clear();
    strings_.clear();
  }
}

int DeviceFlags::GetInt(const std::string& key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}
void DeviceFlags::SetInt(const std::string& key, int value) { ints_[key] = value; }
std::string DeviceFlags::GetString(const std::string& key, const std::string& fallback) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? fallback : it->second;
}
void DeviceFlags::SetString(const std::string& key, const std::string& value) {
  strings_[key] = value;
}
bool DeviceFlags::HasKey(const std::string& key) const {
  return ints_.count(key) || strings_.count(key);
}
void DeviceFlags::DeleteAll() {
  ints_.clear();
  strings_.clear();
}

bool DeviceFlags::Save() const {
  nlohmann::json doc = {{"ints", ints_}, {"strings", strings_}};
  return files::WriteAtomic(file_, doc.dump(1));
}

}  // namespace sg
