// Every text of the game by language and key. Simplified Chinese and English come from `.texts`
// files and story lines, written side by side; the other ten languages from gettext catalogues.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

// The display languages, in the order the options list them.
inline constexpr std::array<std::string_view, 12> kLanguageCodes = {
    "zh-CN", "zh-TW", "en", "ja", "es", "it", "ru", "pt", "pl", "ko", "fr", "de"};
bool IsLanguageCode(std::string_view code);

class TextCatalogue {
 public:
  // Adds or replaces one text.
  void Add(std::string_view language, std::string key, std::string text);
  // The text in exactly that language, if there is one.
  std::optional<std::string_view> Find(std::string_view language, std::string_view key) const;
  bool Has(std::string_view language, std::string_view key) const {
    return Find(language, key).has_value();
  }
  // Every key that has a Chinese or an English text: what each language should translate.
  std::vector<std::string> SourceKeys() const;
  // The source keys that have no text in `language`.
  std::vector<std::string> Missing(std::string_view language) const;

  // Reads a `.texts` file: `Key: 中文 | English`, `//` comments. Returns "file:line: message"s.
  std::vector<std::string> AddTexts(std::string_view text, const std::string& where);
  // Reads a gettext catalogue into `language`; the key is msgctxt when given, else msgid.
  std::vector<std::string> AddPo(std::string_view language, std::string_view text,
                                 const std::string& where);

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
};

// A parsed gettext entry; exposed for the content check and tests.
struct PoEntry {
  std::string context, id, translation;
  bool hasContext = false, fuzzy = false;
  int line = 0;
};
std::vector<PoEntry> ParsePo(std::string_view text, const std::string& where,
                             std::vector<std::string>& errors);

}  // namespace sg
