/*
 * Turns each group of an SVG sheet into a sprite of its own, and gives the rest of the bake PNG
 * bytes and opaque rectangles from such images. RenderSprites loads the sheet once and uses that
 * one librsvg handle for every group: it measures the group, renders it on a cairo surface, finds
 * the inked pixels, crops to them and converts the crop back to sheet units. A group that fails is
 * reported with its line and skipped, while the others go on; a sheet that fails to load gives no
 * sprites. Pixels stay premultiplied ARGB throughout, with alpha in the top byte.
 */
#include "sprite.hpp"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace bake {

namespace {

// Larger than any atlas page; beyond this a group is surely a mistake (a stray point far away).
constexpr int kMaxRender = 16384;

struct HandleFree {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleFree>;

// Takes ownership of `err` and frees it, so the caller must not touch it afterwards. A null error
// or message still gives a usable text.
std::string TakeError(GError* err) {
  std::string s = err && err->message ? err->message : "unknown fault";
  if (err) g_error_free(err);
  return s;
}

// The memory stream borrows the bytes of `sheet.svg` instead of copying them; that is enough
// because the load is synchronous and finishes before the stream is released. Returns null once
// the fault is reported.
HandlePtr OpenSheet(const Sheet& sheet, Diagnostics& diag) {
  GInputStream* stream = g_memory_input_stream_new_from_data(
      sheet.svg.data(), static_cast<gssize>(sheet.svg.size()), nullptr);
  // The sheet's own path is the base, so `parts.svg#door` and images resolve beside it.
  GFile* base = g_file_new_for_path(sheet.file.c_str());
  GError* err = nullptr;
  RsvgHandle* h =
      rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
  g_object_unref(base);
  g_object_unref(stream);
  if (!h) {
    diag.Error(Where(sheet.file), "librsvg cannot load the sheet: " + TakeError(err));
    return nullptr;
  }
  // Physical units follow the CSS ratio of 96 px to the inch, so a length of 1in measures 96 sheet
  // px.
  rsvg_handle_set_dpi(h, 96);
  return HandlePtr(h);
}

struct Bounds {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Bounds InkBounds(const Image& img) {
  // Starts inside out, so the first inked row sets every side through min and max. With no ink at
  // all x1 stays 0, and empty() holds.
  Bounds b{img.width, img.height, 0, 0};
  for (int y = 0; y < img.height; ++y) {
    const std::uint32_t* row = &img.pixels[static_cast<size_t>(y) * img.width];
    int first = -1, last = -1;
    for (int x = 0; x < img.width; ++x)
      if (row[x] >> 24) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    b.x0 = std::min(b.x0, first);
    b.x1 = std::max(b.x1, last + 1);
    b.y0 = std::min(b.y0, y);
    b.y1 = y + 1;
  }
  return b;
}

// Renders the group with the sheet's pixel (rx, ry) at the image's top left.
bool RenderRegion(RsvgHandle* h, const Sheet& sheet, const std::string& id, double rx, double ry,
                  int width, int height, double scale, Image& out, std::string& error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    error = "cannot allocate a " + std::to_string(width) + "x" + std::to_string(height) + " image";
    return false;
  }
  cairo_t* cr = cairo_create(surface);
  // The viewport is where the whole sheet would land, so moving it by -rx, -ry brings the wanted
  // corner to the origin. With rx = -32 and scale 2 it starts at x = 64, leaving 64 px of room
  // left of the sheet's edge.
  RsvgRectangle viewport{-rx * scale, -ry * scale, sheet.width * scale, sheet.height * scale};
  GError* err = nullptr;
  bool ok = rsvg_handle_render_layer(h, cr, ("#" + id).c_str(), &viewport, &err);
  cairo_destroy(cr);
  if (!ok) {
    error = TakeError(err);
    cairo_surface_destroy(surface);
    return false;
  }
  // Cairo must finish pending drawing before its pixels are read directly. `out` is written only
  // from here on, so a failed render leaves it as it was.
  cairo_surface_flush(surface);
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Copied row by row because cairo's stride may be wider than width * 4, while Image rows are
  // packed.
  for (int y = 0; y < height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * width], data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(width) * 4);
  cairo_surface_destroy(surface);
  return true;
}

// `b` must be non-empty and lie within `src`; nothing is clamped here.
Image Crop(const Image& src, const Bounds& b) {
  Image out;
  out.width = b.x1 - b.x0;
  out.height = b.y1 - b.y0;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width],
                &src.pixels[static_cast<size_t>(y + b.y0) * src.width + b.x0],
                static_cast<size_t>(out.width) * 4);
  return out;
}

}  // namespace

std::vector<Sprite> RenderSprites(const Sheet& sheet, Diagnostics& diag) {
  std::vector<Sprite> sprites;
  HandlePtr handle = OpenSheet(sheet, diag);
  if (!handle) return sprites;

  for (const Group& g : sheet.groups) {
    auto where = Where(sheet.file, g.line);
    auto fail = [&](const std::string& msg) { diag.Error(where, "group \"" + g.id + "\" " + msg); };

    // Measuring in a viewport of the sheet's own size gives the ink rectangle in sheet px,
    // unaffected by the group's scale.
    RsvgRectangle whole{0, 0, static_cast<double>(sheet.width), static_cast<double>(sheet.height)};
    RsvgRectangle ink{}, logical{};
    GError* err = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + g.id).c_str(), &whole, &ink,
                                            &logical, &err)) {
      fail("cannot be measured: " + TakeError(err));
      continue;
    }
    if (!(ink.width > 0 && ink.height > 0)) {
      fail("draws nothing");
      continue;
    }

    // librsvg's ink rectangle leaves out filter effects, so render with room around it and
    // find the real edges in the pixels; if the ink still touches the border, widen and retry.
    double margin = std::max(32.0, 0.25 * std::max(ink.width, ink.height));
    Image full;
    Bounds ink_px;
    double rx = 0, ry = 0;
    bool done = false, failed = false;
    // The margin doubles on each try: a group 100 px wide and no taller starts at 32 and reaches
    // 1024 on the sixth. If the ink still touches then, the last render is used.
    for (int attempt = 0; attempt < 6 && !done && !failed; ++attempt, margin *= 2) {
      double x0 = std::floor(ink.x - margin), y0 = std::floor(ink.y - margin);
      double x1 = std::ceil(ink.x + ink.width + margin);
      double y1 = std::ceil(ink.y + ink.height + margin);
      bool hard_l = false, hard_t = false, hard_r = false, hard_b = false;
      // A side cut at the sheet's edge is marked hard: ink touching it is the intended crop, not a
      // reason to widen.
      if (g.clip) {
        if (x0 <= 0) x0 = 0, hard_l = true;
        if (y0 <= 0) y0 = 0, hard_t = true;
        if (x1 >= sheet.width) x1 = sheet.width, hard_r = true;
        if (y1 >= sheet.height) y1 = sheet.height, hard_b = true;
        // On a sheet 400 wide, a group at x 500 to 600 gets x0 = 468 and x1 = 400, so no region is
        // left. One starting at 410 passes, as the margin reaches back to 378, and is caught later
        // if its pixels are blank.
        if (x1 <= x0 || y1 <= y0) {
          fail("lies wholly outside the sheet, and data-clip crops it to the sheet");
          failed = true;
          break;
        }
      }
      int w = static_cast<int>(std::ceil((x1 - x0) * g.scale));
      int h = static_cast<int>(std::ceil((y1 - y0) * g.scale));
      // Only a first attempt this large is an error. On a retry, `full`, `rx`, `ry` and `ink_px`
      // still describe the previous render, which must stay a matching set for the crop below.
      if (w > kMaxRender || h > kMaxRender) {
        if (attempt == 0) {
          fail("is " + std::to_string(w) + "x" + std::to_string(h) +
               " px, too large to bake; split it or give it a smaller data-scale");
          failed = true;
          break;
        }
        done = true;  // keep the last render: its ink reaches the edge of what can be baked
        break;
      }
      std::string error;
      if (!RenderRegion(handle.get(), sheet, g.id, x0, y0, w, h, g.scale, full, error)) {
        fail("cannot be rendered: " + error);
        failed = true;
        break;
      }
      rx = x0;
      ry = y0;
      ink_px = InkBounds(full);
      if (ink_px.empty()) break;
      // Ink in the outermost row or column may carry on past it, so the render counts as complete
      // only when every side that is not hard is clear.
      bool touches = (!hard_l && ink_px.x0 == 0) || (!hard_t && ink_px.y0 == 0) ||
                     (!hard_r && ink_px.x1 == w) || (!hard_b && ink_px.y1 == h);
      done = !touches;
    }
    if (failed) continue;
    if (ink_px.empty()) {
      fail("draws nothing (everything in it is transparent)");
      continue;
    }

    // The padding is clamped to the render, so a side cut by data-clip may get less of it, or
    // none.
    Bounds crop{std::max(0, ink_px.x0 - kCropPadding), std::max(0, ink_px.y0 - kCropPadding),
                std::min(full.width, ink_px.x1 + kCropPadding),
                std::min(full.height, ink_px.y1 + kCropPadding)};
    Sprite s;
    s.group = g;
    s.name = sheet.name + "/" + g.id;
    s.image = Crop(full, crop);
    // Crop pixels go back to sheet px by dividing by the scale and adding the render's origin:
    // with rx = -32, scale 2 and crop.x0 = 100, x is -32 + 50 = 18.
    s.sheet_rect = {rx + crop.x0 / g.scale, ry + crop.y0 / g.scale, (crop.x1 - crop.x0) / g.scale,
                    (crop.y1 - crop.y0) / g.scale};
    s.pivot_x = g.has_pivot ? g.pivot_x : s.sheet_rect.x + s.sheet_rect.w / 2;
    s.pivot_y = g.has_pivot ? g.pivot_y : s.sheet_rect.y + s.sheet_rect.h / 2;
    // The two borders must leave a middle between them: a slice of 16 is refused in a crop 32
    // wide, since 2 * 16 >= 32.
    if (g.slice > 0 && (2 * g.slice >= s.sheet_rect.w || 2 * g.slice >= s.sheet_rect.h)) {
      fail("has data-slice=\"" + std::to_string(static_cast<int>(g.slice)) +
           "\", but two such borders do not fit in its " +
           std::to_string(static_cast<int>(s.sheet_rect.w)) + "x" +
           std::to_string(static_cast<int>(s.sheet_rect.h)) + " px crop");
      continue;
    }
    sprites.push_back(std::move(s));
  }
  return sprites;
}

namespace {
// Cairo hands over the PNG in pieces, in order; `closure` is the string that gathers them.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::string EncodePng(const Image& image) {
  // Cairo keeps premultiplied pixels and un-premultiplies them on the way into the PNG.
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, std::max(1, image.width), std::max(1, image.height));
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y)
    std::memcpy(data + static_cast<size_t>(y) * stride,
                &image.pixels[static_cast<size_t>(y) * image.width],
                static_cast<size_t>(image.width) * 4);
  // Tells cairo that the pixels were changed behind its back, so it must not rely on anything it
  // kept about the surface.
  cairo_surface_mark_dirty(surface);
  std::string png;
  cairo_surface_write_to_png_stream(surface, AppendToString, &png);
  cairo_surface_destroy(surface);
  return png;
}

Rect SolidRect(const Image& image) {
  // Row by row, how far each column's opaque run reaches up to this row; the largest rectangle
  // standing on the row is then found with a stack of rising heights, as for a bar chart.
  std::vector<int> height(static_cast<size_t>(image.width) + 1, 0);  // the last stays 0
  std::vector<int> rising;
  int best = 0;
  Rect out;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) height[x] = image.alpha(x, y) == 255 ? height[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= image.width; ++x) {
      // The stack holds columns of strictly rising height, so a popped bar spans from just after
      // the column now on top up to x. Heights 2, 3, 1 at y = 2 give areas 3, then 2 * 2 = 4, so
      // the answer is the 2x2 square at (0, 1). The extra column of height 0 empties the stack at
      // the end of each row.
      while (!rising.empty() && height[rising.back()] >= height[x]) {
        int h = height[rising.back()];
        rising.pop_back();
        int left = rising.empty() ? 0 : rising.back() + 1;
        // Strictly greater, so among equal areas the first found stays.
        if (h * (x - left) > best) {
          best = h * (x - left);
          out = {double(left), double(y - h + 1), double(x - left), double(h)};
        }
      }
      rising.push_back(x);
    }
  }
  return out;
}

std::vector<Rect> MoreSolidRects(const Image& image, Rect first, int most, double share) {
  std::vector<Rect> out;
  // Works on a copy in which each rectangle taken is blanked, so later ones cannot overlap it and
  // `image` stays whole.
  Image left = image;
  for (Rect taken = first; int(out.size()) < most;) {
    for (int y = int(taken.y); y < int(taken.y + taken.h); ++y)
      for (int x = int(taken.x); x < int(taken.x + taken.w); ++x)
        left.pixels[static_cast<size_t>(y) * left.width + x] = 0;
    taken = SolidRect(left);
    // Blanking never makes the largest rectangle grow, so the first one too small ends the search.
    // The width test stops it when nothing opaque is left, even with a share of 0.
    if (taken.w * taken.h < share * image.width * image.height || taken.w <= 0) break;
    out.push_back(taken);
  }
  return out;
}

}  // namespace bake
