/*
 * Turns toggle names into language codes, and codes into positions in kLanguageCodes, by exact,
 * case-sensitive comparison.
 */
#include "core/languages.h"

#include <utility>

namespace sg {

std::optional<std::string> LanguageOfToggle(std::string_view name) {
  // The order of these pairs carries no meaning: positions come from kLanguageCodes, through
  // LanguageIndex.
  static const std::pair<const char*, const char*> kToggles[] = {
      {"schinese", "zh-CN"}, {"tchinese", "zh-TW"}, {"english", "en"}, {"japanese", "ja"},
      {"spanish", "es"},     {"italian", "it"},     {"russian", "ru"}, {"portuguese", "pt"},
      {"polish", "pl"},      {"korean", "ko"},      {"french", "fr"},  {"germany", "de"}};
  for (auto& [toggle, code] : kToggles)
    if (name == toggle) return std::string(code);
  return std::nullopt;
}

int LanguageIndex(std::string_view code) {
  for (size_t i = 0; i < kLanguageCodes.size(); ++i)
    if (code == kLanguageCodes[i]) return int(i);
  return -1;
}

}  // namespace sg
