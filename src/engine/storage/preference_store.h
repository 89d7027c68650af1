// The file-based key-value store behind the save. It keeps typed items in one compact JSON file,
// {"StringData":[{"Key":..,"Value":..}],"IntData":[..],"FloatData":[..],"BoolData":[..]},
// a layout that binds, since the same text is the cloud save. Every write of a key rewrites the
// whole file at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sg {

namespace detail {
struct StoreItem {
  std::string key;
  std::string text;  // strings
  int64_t integer = 0;
};
struct StoreItems {
  std::vector<StoreItem> strings, ints;
  std::string floats = "[]", bools = "[]";  // kept as written: the game stores neither
};
}  // namespace detail

class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path file);

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int64_t value);
  std::string GetString(const std::string& key, const std::string& fallback = "");
  int64_t GetInt(const std::string& key, int64_t fallback = 0);
  bool HasKey(const std::string& key);  // in any of the four arrays
  void DeleteAll();

  // Writes the in-memory content to the file. False (and logged) when it could not.
  bool Flush();
  // The whole file as text; an absent file is first created as an empty save.
  std::string FileText();
  // Replaces the whole file with the text and drops the in-memory copy, so that the next read
  // parses the new text.
  void ReplaceFile(const std::string& text);

  const std::filesystem::path& file() const { return file_; }
  static std::string EmptySave();
  // Whether a text has the save's shape (so a foreign cloud text can be refused).
  static bool IsSaveText(const std::string& text);
  // One string item of a save text, read without any file; nullopt when the key is absent.
  static std::optional<std::string> StringIn(const std::string& saveText, const std::string& key);

 private:
  using Item = detail::StoreItem;
  using Items = detail::StoreItems;
  void Load();
  std::string Serialise() const;
  Item* Find(std::vector<Item>& list, const std::string& key);

  std::filesystem::path file_;
  std::optional<Items> items_;
};

}  // namespace sg
