/*
 * Turns a drawn sheet into atlas pages with a JSON description, or paints it back together as one
 * picture for a preview. Both paths load the sheet and render its groups to sprites; baking then
 * packs these, composes the pages and writes them, while the preview draws each sprite at its
 * place on the sheet. Problems go to the caller's Diagnostics, which may already hold errors, so
 * rendering is judged by whether the count has grown.
 */
#include "art.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "atlas.hpp"
#include "files.hpp"
#include "sheet.hpp"
#include "sprite.hpp"

namespace bake {

namespace {

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The first page has no number: a base of out/room gives room.png, room.1.png, room.2.png. The
// whole file name is used, so a dot in the base survives.
std::string PageName(const fs::path& out_base, size_t page) {
  std::string stem = out_base.filename().string();
  return page == 0 ? stem + ".png" : stem + "." + std::to_string(page) + ".png";
}

}  // namespace

// Returns the paths in the order written, pages first and the JSON last, or an empty list after an
// error.
std::vector<fs::path> BakeSheet(const fs::path& sheet_file, const fs::path& art_root,
                                const fs::path& out_base, Diagnostics& diag) {
  auto sheet = LoadSheet(sheet_file, art_root, diag);
  if (!sheet) return {};
  int errors_before = diag.Errors();
  std::vector<Sprite> sprites = RenderSprites(*sheet, diag);
  if (diag.Errors() != errors_before) return {};

  // Sizes go in sprite order, and slot i is later read as the place of sprite i, so the sprites
  // must not be reordered in between.
  std::vector<Size> sizes;
  for (const auto& s : sprites) sizes.push_back({s.image.width, s.image.height});
  Packing packing;
  std::string error;
  // A sprite takes up its own size plus kExtrude on either side; each one that exceeds
  // kMaxPageSide this way gets its own error.
  if (!PackShelves(sizes, packing, error)) {
    // Name the culprit: the first sprite that cannot fit.
    for (const auto& s : sprites)
      if (s.image.width + 2 * kExtrude > kMaxPageSide ||
          s.image.height + 2 * kExtrude > kMaxPageSide)
        diag.Error(Where(sheet->file, s.group.line),
                   "group \"" + s.group.id + "\" bakes to " + std::to_string(s.image.width) + "x" +
                       std::to_string(s.image.height) + " px, more than an atlas page of " +
                       std::to_string(kMaxPageSide) + " px; split it or give it data-scale");
    return {};
  }
  std::vector<Image> pages = ComposePages(sprites, packing);

  // The ordered kind writes keys as they were inserted, so the order of these lines is the order
  // in the file.
  nlohmann::ordered_json j;
  j["sheet"] = sheet->name;
  j["orientation"] = sheet->portrait ? "portrait" : "landscape";
  j["size"] = {sheet->width, sheet->height};
  // World (x, y) = ((sx - origin x) / pixels_per_unit, (origin y - sy) / pixels_per_unit).
  j["origin"] = {sheet->width / 2, sheet->height / 2};
  // On a 1920 by 1080 sheet with its origin at (960, 540), the sheet point (1060, 440) is world
  // (1, 1).
  j["pixels_per_unit"] = 100;
  j["alpha"] = "straight";
  auto page_names = nlohmann::ordered_json::array();
  for (size_t i = 0; i < pages.size(); ++i) page_names.push_back(PageName(out_base, i));
  j["pages"] = page_names;
  auto list = nlohmann::ordered_json::array();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = sprites[i];
    const Slot& slot = packing.slots[i];
    nlohmann::ordered_json e;
    e["name"] = s.name;
    e["order"] = s.group.order;
    e["page"] = slot.page;
    // Pixels on the atlas page, at the baked size; "rect" below is in sheet pixels, and the two
    // sizes differ by the group's scale.
    e["atlas"] = {slot.x, slot.y, s.image.width, s.image.height};
    e["rect"] = {Round3(s.sheet_rect.x), Round3(s.sheet_rect.y), Round3(s.sheet_rect.w),
                 Round3(s.sheet_rect.h)};
    e["pivot"] = {Round3(s.pivot_x), Round3(s.pivot_y)};
    e["scale"] = s.group.scale;
    e["slice"] = s.group.slice;
    e["hidden"] = s.group.hidden;
    e["clip"] = s.group.clip;
    // What of it is wholly opaque, in sheet px: the game leaves out what such a picture covers.
    // A frame's other sides follow, when big enough to be worth it.
    Rect solid = SolidRect(s.image);
    // Without an opaque part, or with a scale that cannot be divided by, the key is left out, so a
    // reader must treat "solid" as optional.
    if (solid.w > 0 && s.group.scale > 0) {
      double k = 1.0 / s.group.scale;
      // Within this block the name means the converter, not the loaded sheet. At scale 2 and a
      // sheet_rect.x of 100, a rect with x 30 and width 40 becomes x 115 and width 20.
      auto sheet = [&](const Rect& r) {
        return nlohmann::ordered_json{Round3(s.sheet_rect.x + r.x * k),
                                      Round3(s.sheet_rect.y + r.y * k), Round3(r.w * k),
                                      Round3(r.h * k)};
      };
      e["solid"] = sheet(solid);
      auto more = nlohmann::ordered_json::array();
      for (const Rect& r : MoreSolidRects(s.image, solid, 3, 0.05)) more.push_back(sheet(r));
      if (!more.empty()) e["more_solid"] = more;
    }
    list.push_back(e);
  }
  j["sprites"] = list;

  std::vector<fs::path> written;
  for (size_t i = 0; i < pages.size(); ++i) {
    auto path = out_base.parent_path() / PageName(out_base, i);
    if (!WriteFileAtomic(path, EncodePng(pages[i]), &error)) {
      diag.Error(Where(sheet_file), error);
      return {};
    }
    written.push_back(path);
  }
  // Pages of an earlier bake that needed more of them would otherwise linger.
  for (size_t i = pages.size();; ++i) {
    auto stale = out_base.parent_path() / PageName(out_base, i);
    std::error_code ec;
    if (!fs::remove(stale, ec)) break;
  }
  auto json_path = out_base;
  // Appended rather than swapped in as an extension, so a base of a.b gives a.b.json.
  json_path += ".json";
  // Written after the pages, so a new description appears only once the pages it names are in
  // place.
  if (!WriteFileAtomic(json_path, j.dump(1) + "\n", &error)) {
    diag.Error(Where(sheet_file), error);
    return {};
  }
  written.push_back(json_path);
  return written;
}

// Gives the nearest folder above the sheet named "art", or the sheet's own folder if there is
// none: /p/art/room/a.svg gives /p/art.
fs::path FindArtRoot(const fs::path& sheet) {
  std::error_code ec;
  auto abs = fs::absolute(sheet, ec).lexically_normal();
  for (auto dir = abs.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (dir.filename() == "art") return dir;
    // The root is its own parent; without this the loop would not end there.
    if (dir == dir.parent_path()) break;
  }
  return abs.parent_path();
}

bool Preview(const fs::path& sheet_file, const fs::path& out_png,
             const std::vector<std::string>& show, const std::vector<std::string>& hide,
             Diagnostics& diag) {
  auto sheet = LoadSheet(sheet_file, FindArtRoot(sheet_file), diag);
  if (!sheet) return false;
  std::set<std::string> ids;
  for (const auto& g : sheet->groups) ids.insert(g.id);
  for (const auto* names : {&show, &hide})
    for (const auto& n : *names)
      if (!ids.count(n)) diag.Error(Where(sheet_file), "the sheet has no group \"" + n + "\"");
  // Stops on any error diag holds, including one from before this call. Coming after both loops,
  // it lets every unknown name be reported at once.
  if (diag.HasErrors()) return false;

  int errors_before = diag.Errors();
  std::vector<Sprite> sprites = RenderSprites(*sheet, diag);
  if (diag.Errors() != errors_before) return false;

  std::set<std::string> shown(show.begin(), show.end()), hidden(hide.begin(), hide.end());
  cairo_surface_t* canvas =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet->width, sheet->height);
  cairo_t* cr = cairo_create(canvas);
  for (const auto& s : sprites) {
    // Hiding wins over showing when a group is in both lists; showing matters only for groups the
    // sheet itself hides.
    bool visible = (!s.group.hidden || shown.count(s.group.id)) && !hidden.count(s.group.id);
    if (!visible) continue;
    // Cairo reads these pixels in place without copying them, so the sprite's image must outlive
    // this surface, which is released in the same round.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(s.image.pixels.data())),
        CAIRO_FORMAT_ARGB32, s.image.width, s.image.height, s.image.width * 4);
    cairo_save(cr);
    // Moved before scaling, so the offset counts in sheet pixels; the scale then shrinks the baked
    // image back to its size on the sheet.
    cairo_translate(cr, s.sheet_rect.x, s.sheet_rect.y);
    cairo_scale(cr, 1.0 / s.group.scale, 1.0 / s.group.scale);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
  }
  cairo_destroy(cr);
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(canvas);

  Image out;
  out.width = sheet->width;
  out.height = sheet->height;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  const unsigned char* data = cairo_image_surface_get_data(canvas);
  int stride = cairo_image_surface_get_stride(canvas);
  // Copied row by row, because cairo may pad its rows while Image keeps them tightly packed.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width],
                data + static_cast<size_t>(y) * stride, static_cast<size_t>(out.width) * 4);
  cairo_surface_destroy(canvas);

  std::string error;
  if (!WriteFileAtomic(out_png, EncodePng(out), &error)) {
    diag.Error(Where(out_png), error);
    return false;
  }
  return true;
}

}  // namespace bake
