/*
 * Opens typefaces with FreeType, shapes text with HarfBuzz and rasterises single glyphs. Both
 * libraries work on the same face, whose pixel size is shared state: it rests at kUnits, and
 * Render changes it only for the length of one call. Shape and Render take the same lock, so
 * shaping does not run at a raster size. Measures are returned as fractions of the font size, so
 * one shaping serves any size.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <array>
#include <mutex>

#include "engine/scene/log.h"

namespace sg {
namespace {
constexpr int kUnits = 64;  // shape at 64 px; advances scale linearly from there
const char* kFiles[] = {"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
                        "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"};

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}
}  // namespace

struct Font::Impl {
  FT_Face face = nullptr;
  hb_font_t* hb = nullptr;
  mutable std::mutex mutex;  // FreeType faces are not shared across threads
  // The HarfBuzz font holds its own reference to the face, so both have to be released before the
  // face is freed.
  ~Impl() {
    if (hb) hb_font_destroy(hb);
    if (face) FT_Done_Face(face);
  }
};

// Defined here because unique_ptr can only destroy Impl where the type is complete.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& file) {
  std::unique_ptr<Font> font(new Font());
  font->impl_ = std::make_unique<Impl>();
  if (FT_New_Face(Library(), file.c_str(), 0, &font->impl_->face) != 0) {
    log::Error("cannot load the font " + file);
    return nullptr;
  }
  // The size must be set before the HarfBuzz font is made, which takes its scale from the face at
  // that moment.
  FT_Set_Pixel_Sizes(font->impl_->face, 0, kUnits);
  font->impl_->hb = hb_ft_font_create_referenced(font->impl_->face);
  return font;
}

Font* Font::Get(Weight weight) {
  static std::array<std::unique_ptr<Font>, 2> fonts;
  static std::once_flag once[2];
  int i = weight == Weight::Bold ? 1 : 0;
  // A failed load also uses up the once flag: later calls return null without trying or logging
  // again. The array keeps ownership.
  std::call_once(once[i], [i] { fonts[i] = Load(kFiles[i]); });
  return fonts[i].get();
}

std::vector<Font::Shaped> Font::Shape(const std::string& text, size_t begin, size_t end,
                                      const std::string& language) const {
  std::lock_guard lock(impl_->mutex);
  hb_buffer_t* buf = hb_buffer_create();
  // The whole text goes in with the run as a range, so clusters are byte positions in the full
  // text, as LayOutText expects.
  hb_buffer_add_utf8(buf, text.data(), int(text.size()), unsigned(begin), int(end - begin));
  hb_buffer_guess_segment_properties(buf);
  if (!language.empty()) hb_buffer_set_language(buf, hb_language_from_string(language.c_str(), -1));
  hb_shape(impl_->hb, buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  std::vector<Shaped> out;
  out.reserve(n);
  // An advance of 2048 is 32 px at the reference size, so 0.5 here, and 10 px for text of size 20.
  const float unit = 1.f / (kUnits * 64.f);  // 26.6 fixed point at 64 px
  for (unsigned i = 0; i < n; ++i)
    out.push_back({info[i].codepoint, pos[i].x_advance * unit, pos[i].x_offset * unit,
                   pos[i].y_offset * unit, info[i].cluster});
  hb_buffer_destroy(buf);
  return out;
}

bool Font::HasGlyph(char32_t c) const {
  std::lock_guard lock(impl_->mutex);
  // Index 0 is the font's missing-glyph box.
  return FT_Get_Char_Index(impl_->face, FT_ULong(c)) != 0;
}

float Font::ascender() const {
  return float(impl_->face->size->metrics.ascender) / (64.f * kUnits);
}
float Font::lineHeight() const {
  return float(impl_->face->size->metrics.height) / (64.f * kUnits);
}

Font::Bitmap Font::Render(unsigned glyph, float pixelSize) const {
  std::lock_guard lock(impl_->mutex);
  FT_Face face = impl_->face;
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize + 0.5f));
  // Stays 0 by 0 when loading or drawing fails, which the atlas treats as nothing to draw.
  Bitmap out;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0 &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_Bitmap& b = face->glyph->bitmap;
    out.width = int(b.width);
    out.height = int(b.rows);
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    out.alpha.resize(size_t(out.width) * size_t(out.height));
    // Copied row by row, since FreeType's rows can be longer than the glyph is wide.
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.alpha[size_t(y) * size_t(out.width) + size_t(x)] = b.buffer[y * b.pitch + x];
  }
  FT_Set_Pixel_Sizes(face, 0, kUnits);  // shaping stays at its reference size
  return out;
}

}  // namespace sg
