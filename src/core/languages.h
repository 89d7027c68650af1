// The twelve display languages by the names of the scene objects (language toggles) that stand
// for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/story/text_catalogue.h"  // kLanguageCodes, in the order the game lists them

namespace sg {

// "schinese" is "zh-CN" … "germany" is "de"; nullopt for any other name.
std::optional<std::string> LanguageOfToggle(std::string_view objectName);
// The position of a code in kLanguageCodes, or -1.
int LanguageIndex(std::string_view code);

}  // namespace sg
