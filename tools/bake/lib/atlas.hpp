// Packing a sheet's sprites onto atlas pages: a shelf packer, which is plenty for the
// handful to few dozen sprites of one scene.
#pragma once

#include <string>
#include <vector>

#include "sprite.hpp"

namespace bake {

inline constexpr int kMaxPageSide = 4096;
// Each sprite's edge pixels are repeated this far around it, so that linear filtering at the
// edge of a sprite never picks up its neighbour.
inline constexpr int kExtrude = 1;

struct Size {
  int w = 0, h = 0;
};

struct Slot {
  int page = 0, x = 0, y = 0;  // top left of the sprite itself, inside its extruded border
};

struct Packing {
  std::vector<Slot> slots;  // one per input size, in input order
  std::vector<Size> pages;
};

// Packs the sizes; false (with `error`) if one cannot fit on a page of `max_side`.
bool PackShelves(const std::vector<Size>& sizes, Packing& out, std::string& error,
                 int max_side = kMaxPageSide);

// Draws the sprites into their pages, with extruded borders.
std::vector<Image> ComposePages(const std::vector<Sprite>& sprites, const Packing& packing);

}  // namespace bake
