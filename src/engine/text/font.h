// A typeface, shaped by HarfBuzz and drawn by FreeType. One face covers all twelve languages.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sg {

class Font {
 public:
  enum class Weight { Regular, Bold };
  // The game's typeface in a weight, loaded once; null (and logged) when it is missing.
  static Font* Get(Weight weight = Weight::Regular);
  static std::unique_ptr<Font> Load(const std::string& file);
  ~Font();

  struct Shaped {
    unsigned glyph;
    float advance;  // in units of the font size (multiply by the size in pixels)
    float xOffset, yOffset;
    size_t cluster;  // byte of the text this glyph comes from
  };
  // Shapes a run of one style; `language` is a code such as "ja" (it picks CJK forms).
  std::vector<Shaped> Shape(const std::string& text, size_t begin, size_t end,
                            const std::string& language) const;
  bool HasGlyph(char32_t c) const;
  float ascender() const;  // in units of the size
  float lineHeight() const;

  struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // pen to the bitmap's top left, y up
    std::vector<unsigned char> alpha;
  };
  Bitmap Render(unsigned glyph, float pixelSize) const;

 private:
  Font() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sg
