// Glyphs drawn once into one coverage picture that every text shares; the renderer sends it
// again whenever its version moves. When it fills up it starts afresh and bumps its
// generation, so that texts ask for their glyphs again.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/image.h"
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
  // Its version moves with each glyph added and with each fresh start.
  std::shared_ptr<const Image> picture() const { return pixels_; }
  uint32_t generation() const { return generation_; }

 private:
  void Reset();
  int side_;
  std::shared_ptr<Image> pixels_;
  std::map<std::tuple<const Font*, unsigned, int>, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace sg
