/*
 * Turns marked-up text into plain text plus styled byte ranges, in one pass. ParseMarkup keeps the
 * current style and a stack of the styles to return to; EscapeMarkup breaks up tags in a way that
 * ParseMarkup undoes.
 */
#include "engine/text/rich_text.h"

#include <cstdlib>
#include <utility>

namespace sg {
namespace {
// The zero-width word joiner: placed after "<" it keeps a tag from being read as one.
constexpr const char* kJoiner = "\u2060";

// A colour by #rrggbb, #rrggbbaa or the plain names white and black.
std::optional<glm::vec4> ParseColour(const std::string& s) {
  static const std::pair<const char*, glm::vec4> kNamed[] = {{"white", {1, 1, 1, 1}},
                                                             {"black", {0, 0, 0, 1}}};
  for (const auto& [name, colour] : kNamed)
    if (s == name) return colour;
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  char* end = nullptr;
  unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
  if (*end != '\0') return std::nullopt;
  // Six digits get full alpha: #e0786a becomes e0786aff, so red is 224 / 255, about 0.88.
  if (s.size() == 7) bits = (bits << 8) | 0xff;
  return glm::vec4((bits >> 24) & 0xff, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff) /
         255.f;
}

struct Style {
  std::optional<glm::vec4> colour;
  std::string link;
  bool bold = false;
  bool operator==(const Style& o) const {
    return colour == o.colour && link == o.link && bold == o.bold;
  }
};
}  // namespace

RichText ParseMarkup(const std::string& text) {
  RichText out;
  std::vector<std::pair<std::string, Style>> stack;  // open tags and the style before them
  Style style;
  Style spanStyle;
  size_t spanBegin = 0;
  // Ends the range under its old style and starts the next with `style`, which must therefore be
  // updated first. Empty and unstyled ranges are dropped: "a<b>c</b>d" gives the plain text "acd"
  // and one bold span from 1 to 2.
  auto flush = [&] {
    if (out.plain.size() > spanBegin &&
        (spanStyle.colour || !spanStyle.link.empty() || spanStyle.bold))
      out.spans.push_back(
          {spanBegin, out.plain.size(), spanStyle.colour, spanStyle.link, spanStyle.bold});
    spanBegin = out.plain.size();
    spanStyle = style;
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<' && text.compare(i + 1, 3, kJoiner) != 0) {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string tag = text.substr(i + 1, close - i - 1);
        Style next = style;
        bool known = true;
        if (tag.rfind("color=", 0) == 0 && ParseColour(tag.substr(6))) {
          next.colour = ParseColour(tag.substr(6));
          stack.emplace_back("color", style);
        } else if (tag.rfind("link=", 0) == 0 && tag.size() > 5) {
          next.link = tag.substr(5);
          stack.emplace_back("link", style);
        } else if (tag == "b") {
          next.bold = true;
          stack.emplace_back("b", style);
        } else if (tag.size() > 1 && tag[0] == '/' && !stack.empty() &&
                   stack.back().first == tag.substr(1)) {
          // Going back to the saved style, rather than clearing one, lets an outer colour resume
          // after an inner one.
          next = stack.back().second;
          stack.pop_back();
        } else {
          known = false;
        }
        if (known) {
          style = next;
          flush();
          i = close + 1;
          continue;
        }
      }
    }
    // Joiners anywhere else are part of the text and stay.
    if (text.compare(i, 3, kJoiner) == 0 && i > 0 && text[i - 1] == '<') {
      i += 3;  // the joiner after an escaped "<" is not shown
      continue;
    }
    out.plain += text[i++];
  }
  flush();
  return out;
}

// Meant for text that goes through ParseMarkup, which removes the joiner again; shown without
// markup, the text would keep it.
std::string EscapeMarkup(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '<') out += kJoiner;
  }
  return out;
}

}  // namespace sg
