// Baking a sheet to its atlas pages and sprite table, and drawing a sheet as the game would.
//
// What the game reads, per sheet art/<folder>/<sheet>.svg:
//   <out>/art/<folder>/<sheet>.png (then .1.png, .2.png... if one 4096 px page is not enough)
//   <out>/art/<folder>/<sheet>.json:
//     sheet            "<folder>/<sheet>"
//     orientation      "landscape" (1920x1080) or "portrait" (1080x1920)
//     size, origin     the sheet in px, and its middle (ox, oy)
//                      world (x, y) = ((sx - ox) / 100, (oy - sy) / 100)
//     pixels_per_unit  100
//     alpha            "straight": the PNGs are not premultiplied
//     pages            the PNG file names, beside the JSON
//     sprites          in draw order, each with
//       name    "<folder>/<sheet>/<group id>"     order   its place among the sheet's groups
//       page    index into pages                   atlas   [x, y, w, h] in that page's pixels
//       rect    [x, y, w, h] that the image covers on the sheet, in sheet px (y down)
//       pivot   [x, y] in sheet px                 scale   data-scale: atlas px per sheet px
//       slice   nine-slice border in sheet px, 0 for none (times scale for atlas px)
//       hidden  starts invisible                   clip    was cut at the sheet's edge
// Each atlas rect has a 1 px border of its own edge pixels around it, for filtering.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "diag.hpp"

namespace bake {

namespace fs = std::filesystem;

// Bakes `sheet` to `<out_base>.json`, `<out_base>.png` and, when one page is not enough,
// `<out_base>.1.png` and on. Returns the files written; empty (with errors in `diag`) on failure,
// in which case nothing is written.
std::vector<fs::path> BakeSheet(const fs::path& sheet, const fs::path& art_root,
                                const fs::path& out_base, Diagnostics& diag);

// The nearest folder named `art` above the sheet, else the sheet's own folder.
fs::path FindArtRoot(const fs::path& sheet);

// Composites every sprite that starts visible (or is named in `show`, and not in `hide`) at its
// place on a sheet-sized canvas, and writes it as PNG.
bool Preview(const fs::path& sheet, const fs::path& out_png, const std::vector<std::string>& show,
             const std::vector<std::string>& hide, Diagnostics& diag);

}  // namespace bake
