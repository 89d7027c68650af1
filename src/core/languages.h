// The twelve display languages: their codes in the order the game lists them, and the names of
// the scene objects (language toggles) that stand for them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

inline constexpr std::array<const char*, 12> kLanguageCodes = {
    "zh-CN", "zh-TW", "en", "ja", "es", "it", "ru", "pt", "pl", "ko", "fr", "de"};

// "schinese" is "zh-CN" … "germany" is "de"; nullopt for any other name.
std::optional<std::string> LanguageOfToggle(std::string_view objectName);
// The position of a code in the list above, or -1.
int LanguageIndex(std::string_view code);

}  // namespace sg
