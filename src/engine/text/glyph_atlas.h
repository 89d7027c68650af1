// Glyphs drawn once into one alpha texture that every text shares. The renderer uploads the
// pixels when `dirty` says so. When it fills up it starts afresh and bumps its generation, so
// that texts ask for their glyphs again.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "engine/text/font.h"

namespace sg {

struct AtlasGlyph {
  glm::vec2 uvMin{0}, uvMax{0};
  glm::vec2 size{0};    // pixels of the raster
  glm::vec2 offset{0};  // from the pen to the bitmap's top left, y down
  bool empty = true;    // a space: nothing to draw
};

class GlyphAtlas {
 public:
  static GlyphAtlas& Get();
  explicit GlyphAtlas(int side = 2048);

  const AtlasGlyph& Find(const Font& font, unsigned glyph, float pixelSize);
  int side() const { return side_; }
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  bool dirty() const { return dirty_; }
  void MarkUploaded() { dirty_ = false; }
  uint32_t generation() const { return generation_; }

 private:
  void Reset();
  int side_;
  std::vector<unsigned char> pixels_;
  std::map<std::tuple<const Font*, unsigned, int>, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool dirty_ = true;
  uint32_t generation_ = 0;
};

}  // namespace sg
