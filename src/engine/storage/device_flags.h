// The engine's own small store for flags of this device ("IsFirstLaunch"...), apart from the save.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sg {

class DeviceFlags {
 public:
  explicit DeviceFlags(std::filesystem::path file);
  int GetInt(const std::string& key, int fallback) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteAll();
  bool Save() const;  // changes reach the disk only here, as on a phone

 private:
  std::filesystem::path file_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
};

}  // namespace sg
