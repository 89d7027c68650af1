// Rendering each group of a sheet alone, cropped to the ink it leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diag.hpp"
#include "sheet.hpp"

namespace bake {

// Premultiplied ARGB, one uint32 per pixel, rows packed (cairo's native order).
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  std::uint8_t alpha(int x, int y) const { return static_cast<std::uint8_t>(at(x, y) >> 24); }
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Sprite {
  Group group;
  std::string name;  // "<folder>/<sheet>/<group id>"
  Image image;       // at the group's bake scale
  Rect sheet_rect;   // where the image lies on the sheet, in sheet px
  double pivot_x = 0, pivot_y = 0;
};

// The largest rectangle of the image, in image pixels, whose every pixel is fully opaque: a
// backdrop's whole picture inside its transparent crop border, and never a frame's open middle.
// Empty (zero size) when there is none.
Rect SolidRect(const Image& image);
// After the largest, the next largest opaque rectangles that do not overlap those before, as
// long as each holds at least `share` of the image: a frame's other sides. At most `most`.
std::vector<Rect> MoreSolidRects(const Image& image, Rect first, int most, double share);

// Soft edges (blur, the lift shadow) reach past what librsvg calls the ink rectangle, so the
// crop keeps this many transparent pixels around what was actually drawn.
inline constexpr int kCropPadding = 2;

// Renders every group of the sheet in order. A group that draws nothing is an error.
std::vector<Sprite> RenderSprites(const Sheet& sheet, Diagnostics& diag);

// PNG bytes of an image, with straight (not premultiplied) alpha, as PNG requires.
std::string EncodePng(const Image& image);

}  // namespace bake
