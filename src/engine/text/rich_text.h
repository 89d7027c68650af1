// Markup in texts: <color=#e0786a>…</color> colours a run, <link=id>…</link> marks a run the
// player can touch (the options' policy links), <b>…</b> bolds it. Anything else, an unknown or
// unclosed tag included, is shown as written. Text a player typed goes through EscapeMarkup, so
// it is always shown literally.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sg {

struct TextSpan {
  size_t begin = 0, end = 0;  // bytes of the plain text
  std::optional<glm::vec4> colour;
  std::string link;
  bool bold = false;
};

struct RichText {
  std::string plain;
  std::vector<TextSpan> spans;  // in order, not overlapping; gaps have no style
};

RichText ParseMarkup(const std::string& text);
// A text that shows as written, whatever it holds: "<" becomes a zero-width-joined "<".
std::string EscapeMarkup(const std::string& text);

}  // namespace sg
