// Lays a text out in a box: shaped runs, lines broken where the languages allow (Chinese,
// Japanese and Korean between most characters), aligned, with colours and touchable links.
// Coordinates are the box's: origin at its top left, x right, y down, in canvas pixels.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace sg {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 40;           // pixels of the canvas
  float lineSpacing = 1.0f;  // times the font's line height
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  glm::vec4 colour{0.231f, 0.188f, 0.286f, 1};  // ink
  bool wrap = true;
  bool richText = true;
  Font::Weight weight = Font::Weight::Regular;
  std::string language = "zh-CN";
};

struct PlacedGlyph {
  const Font* font;
  unsigned glyph;
  glm::vec2 pen;  // the glyph's origin on the baseline
  glm::vec4 colour;
  size_t cluster;
};

struct LinkBox {
  std::string id;
  glm::vec2 min, max;
};

struct TextLayout {
  std::string plain;
  std::vector<PlacedGlyph> glyphs;
  std::vector<LinkBox> links;
  int lines = 0;
  glm::vec2 size{0};              // of the laid-out text
  bool overflows = false;         // taller or (unwrapped) wider than the box
  std::vector<char32_t> missing;  // characters the font cannot draw
  float pixelSize = 40;

  // The link under a point of the box, or "".
  std::string LinkAt(glm::vec2 point) const;
};

TextLayout LayOutText(const std::string& text, const TextStyle& style, glm::vec2 box);

}  // namespace sg
