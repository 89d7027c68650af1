// Baking a sheet to its atlas pages and sprite table, and drawing a sheet as the game would.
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
