#include "atlas.hpp"

#include <algorithm>
#include <numeric>

namespace bake {

namespace {

// Shelf packing at one page width: tallest first, left to right, a new shelf when a row is
// full and a new page when a page is.
Packing PackAtWidth(const std::vector<Size>& sizes, const std::vector<size_t>& order, int width,
                    int max_side) {
  Packing p;
  p.slots.resize(sizes.size());
  int page = -1, x = 0, y = 0, shelf = 0;
  auto new_page = [&] {
    ++page;
    p.pages.push_back({width, 0});
    x = y = shelf = 0;
  };
  new_page();
  for (size_t i : order) {
    int w = sizes[i].w + 2 * kExtrude, h = sizes[i].h + 2 * kExtrude;
    if (x + w > width) {
      y += shelf;
      x = shelf = 0;
    }
    if (y + h > max_side) new_page();
    p.slots[i] = {page, x + kExtrude, y + kExtrude};
    x += w;
    shelf = std::max(shelf, h);
    p.pages[page].h = std::max(p.pages[page].h, y + shelf);
  }
  // Round heights up to a multiple of 4; the width already is a power of two.
  for (auto& s : p.pages) s.h = std::max(4, (s.h + 3) / 4 * 4);
  return p;
}

}  // namespace

bool PackShelves(const std::vector<Size>& sizes, Packing& out, std::string& error, int max_side) {
  int widest = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    int w = sizes[i].w + 2 * kExtrude, h = sizes[i].h + 2 * kExtrude;
    if (w > max_side || h > max_side) {
      error = std::to_string(sizes[i].w) + "x" + std::to_string(sizes[i].h) +
              " px does not fit on a " + std::to_string(max_side) + " px atlas page";
      return false;
    }
    widest = std::max(widest, w);
  }
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
    if (sizes[a].w != sizes[b].w) return sizes[a].w > sizes[b].w;
    return a < b;  // the same sheet always packs the same way
  });

  // Try each power-of-two width that holds the widest sprite; keep the fewest pages, then the
  // least area, then the squarer page.
  bool have = false;
  long best_area = 0;
  for (int width = 64; width <= max_side; width *= 2) {
    if (width < widest) continue;
    Packing p = PackAtWidth(sizes, order, width, max_side);
    long area = 0;
    for (auto& s : p.pages) area += static_cast<long>(s.w) * s.h;
    if (!have || p.pages.size() < out.pages.size() ||
        (p.pages.size() == out.pages.size() && area < best_area)) {
      out = std::move(p);
      best_area = area;
      have = true;
    }
  }
  if (sizes.empty()) out = Packing{{}, {{4, 4}}};
  return true;
}

std::vector<Image> ComposePages(const std::vector<Sprite>& sprites, const Packing& packing) {
  std::vector<Image> pages;
  for (const auto& s : packing.pages) {
    Image img;
    img.width = s.w;
    img.height = s.h;
    img.pixels.assign(static_cast<size_t>(s.w) * s.h, 0);
    pages.push_back(std::move(img));
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Image& src = sprites[i].image;
    const Slot& slot = packing.slots[i];
    Image& page = pages[slot.page];
    // Every destination pixel of the slot, border included, takes the nearest source pixel.
    for (int y = -kExtrude; y < src.height + kExtrude; ++y) {
      int sy = std::clamp(y, 0, src.height - 1);
      for (int x = -kExtrude; x < src.width + kExtrude; ++x) {
        int sx = std::clamp(x, 0, src.width - 1);
        page.pixels[static_cast<size_t>(slot.y + y) * page.width + slot.x + x] = src.at(sx, sy);
      }
    }
  }
  return pages;
}

}  // namespace bake
