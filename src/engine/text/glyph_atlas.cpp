/*
 * Packs glyph pictures onto shelves, left to right, and opens a new shelf under the tallest glyph
 * of the last one. Find draws a glyph on first request and afterwards answers from the map; a full
 * picture is wiped and refilled.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace sg {
namespace {
constexpr int kPad = 1;
}

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas(int side)
    : side_(side), pixels_(std::make_shared<Image>(glm::ivec2(side), Image::Kind::Coverage)) {}

void GlyphAtlas::Reset() {
  std::fill_n(pixels_->data(), size_t(side_) * size_t(side_), 0);
  pixels_->Touch();
  // References returned by Find die here, so callers must not keep them past a change of
  // generation.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

const AtlasGlyph& GlyphAtlas::Find(const Font& font, unsigned glyph, float pixelSize) {
  int px = int(std::lround(pixelSize));
  auto key = std::make_tuple(&font, glyph, px);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Font::Bitmap b = font.Render(glyph, float(px));
  AtlasGlyph g;
  if (b.width > 0 && b.height > 0) {
    // Stored as empty, so it is not drawn again. This check also ends the retry below: whatever
    // passes it fits a wiped picture.
    if (b.width + kPad > side_ || b.height + kPad > side_) return glyphs_[key];  // absurd sizes
    if (shelfX_ + b.width + kPad > side_) {
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfY_ + b.height + kPad > side_) {
      Reset();
      return Find(font, glyph, pixelSize);
    }
    uint8_t* rows = pixels_->data();
    for (int y = 0; y < b.height; ++y)
      std::copy_n(&b.alpha[size_t(y) * size_t(b.width)], b.width,
                  &rows[size_t(shelfY_ + y) * size_t(side_) + size_t(shelfX_)]);
    float s = float(side_);
    g.uvMin = {shelfX_ / s, shelfY_ / s};
    g.uvMax = {(shelfX_ + b.width) / s, (shelfY_ + b.height) / s};
    g.size = {float(b.width), float(b.height)};
    // FreeType measures top upwards from the baseline; the sign flips for y down.
    g.offset = {float(b.left), float(-b.top)};
    g.empty = false;
    shelfX_ += b.width + kPad;
    shelfHeight_ = std::max(shelfHeight_, b.height + kPad);
    pixels_->Touch();
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace sg
