// Small text helpers shared by the story parser, the texts parsers and the writer.
#pragma once

#include <string>
#include <string_view>

namespace sg {

// Without the spaces, tabs and carriage returns at either end.
std::string_view Trim(std::string_view s);

// The two characters `\n` in a source text become a line break.
std::string UnescapeBreaks(std::string_view s);

// Counts code points of UTF-8 text, and cuts it after so many (never inside a character).
size_t CodePointCount(std::string_view utf8);
std::string_view FirstCodePoints(std::string_view utf8, size_t count);

}  // namespace sg
