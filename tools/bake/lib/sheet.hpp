// Reading an art sheet: the groups that become sprites, their settings, and the shared defs
// of every `_*.svg` above the sheet folded in, so that librsvg sees one self-contained document.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "diag.hpp"

namespace bake {

namespace fs = std::filesystem;

// One `<g id>` directly under `<svg>`, with what its data- attributes say.
struct Group {
  std::string id;
  long line = 0;
  int order = 0;  // draw order within the sheet, from 0
  bool hidden = false;
  bool clip = false;
  double scale = 1.0;
  bool has_pivot = false;
  double pivot_x = 0, pivot_y = 0;  // sheet space
  double slice = 0;                 // nine-slice border in sheet px; 0 for none
};

struct Sheet {
  fs::path file;
  std::string name;  // "<folder>/<sheet>": the prefix of every sprite name
  bool portrait = false;
  int width = 1920, height = 1080;
  std::vector<Group> groups;
  std::string svg;  // the document handed to librsvg
};

// `_cast.svg` and its kind are not baked; they only lend their defs.
bool IsSharedDefs(const fs::path& file);

// The `_*.svg` files whose defs apply to a sheet: from the art root down to the sheet's folder,
// each folder's in name order. A sheet outside the art root gets its own folder's only.
std::vector<fs::path> SharedDefsFor(const fs::path& sheet, const fs::path& art_root);

// Everything besides the sheet itself whose change must rebake it: the shared defs, and files
// the sheet or they refer to by name (`<use href="parts.svg#door"/>`, `<image href="...">`).
std::vector<fs::path> SheetInputs(const fs::path& sheet, const fs::path& art_root);

// "<folder>/<sheet>" for art/<folder>/<sheet>.svg.
std::string SheetName(const fs::path& sheet, const fs::path& art_root);

// Parses and checks a sheet. Faults go to `diag` as file:line; nullopt if any was an error.
std::optional<Sheet> LoadSheet(const fs::path& sheet, const fs::path& art_root, Diagnostics& diag);

}  // namespace bake
