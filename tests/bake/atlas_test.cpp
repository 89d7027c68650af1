// The shelf packer: nothing overlaps, nothing leaves its page, and a full page spills over.
#include <gtest/gtest.h>

#include "atlas.hpp"

namespace {

// A half-open pixel rectangle on one page: x1 and y1 lie one past the last column and row.
struct Box {
  int page, x0, y0, x1, y1;
};

// Checks the packing and returns every slot with its extruded border.
std::vector<Box> Check(const std::vector<bake::Size>& sizes, const bake::Packing& p, int max_side) {
  std::vector<Box> boxes;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& s = p.slots[i];
    // A slot's x and y name the sprite's own corner, inside the border, so the box grows by
    // kExtrude on all four sides.
    Box b{s.page, s.x - bake::kExtrude, s.y - bake::kExtrude, s.x + sizes[i].w + bake::kExtrude,
          s.y + sizes[i].h + bake::kExtrude};
    EXPECT_GE(b.x0, 0);
    EXPECT_GE(b.y0, 0);
    EXPECT_LE(b.x1, p.pages[s.page].w);
    EXPECT_LE(b.y1, p.pages[s.page].h);
    EXPECT_LE(p.pages[s.page].w, max_side);
    EXPECT_LE(p.pages[s.page].h, max_side);
    // Strict comparisons let borders touch: a box ending at x1 = 102 and another starting at x0 =
    // 102 pass.
    for (const auto& o : boxes)
      EXPECT_FALSE(o.page == b.page && o.x0 < b.x1 && b.x0 < o.x1 && o.y0 < b.y1 && b.y0 < o.y1)
          << "slot " << i << " overlaps another";
    boxes.push_back(b);
  }
  return boxes;
}

TEST(Atlas, PacksWithoutOverlapAndSpillsToAnotherPage) {
  struct Case {
    std::vector<bake::Size> sizes;
    int max_side;
    size_t pages;
  };
  // 4094 plus a border pixel on either side fills 4096 exactly, which pushes the 10x10 sprite to a
  // second page. An empty list still gives one page.
  const Case cases[] = {
      {{{1924, 1084}, {300, 400}, {54, 44}, {54, 44}, {1, 1}, {800, 20}}, 4096, 1},
      {{{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}}, 256, 2},  // 4 fit a page
      {{{4094, 4094}, {10, 10}}, 4096, 2},
      {{}, 4096, 1},
  };
  for (const auto& c : cases) {
    bake::Packing p;
    std::string error;
    ASSERT_TRUE(bake::PackShelves(c.sizes, p, error, c.max_side)) << error;
    EXPECT_EQ(p.pages.size(), c.pages);
    Check(c.sizes, p, c.max_side);
  }

  // Many small sprites of mixed shapes still share a page and never touch.
  std::vector<bake::Size> many;
  // Widths run from 17 to 196 and heights from 9 to 148, the same on every run.
  for (int i = 0; i < 200; ++i) many.push_back({17 + (i * 37) % 180, 9 + (i * 53) % 140});
  bake::Packing p;
  std::string error;
  ASSERT_TRUE(bake::PackShelves(many, p, error));
  EXPECT_EQ(p.pages.size(), 1u);
  Check(many, p, bake::kMaxPageSide);

  // The border makes this 4097 wide, and the error must name the sprite's own size, without the
  // border.
  EXPECT_FALSE(bake::PackShelves({{4095, 10}}, p, error));
  EXPECT_NE(error.find("4095x10"), std::string::npos);
}

TEST(Atlas, ExtrudesEdgePixelsIntoTheBorder) {
  bake::Sprite s;
  s.image.width = 2;
  s.image.height = 1;
  s.image.pixels = {0xff112233u, 0xff445566u};
  bake::Packing p;
  std::string error;
  ASSERT_TRUE(bake::PackShelves({{2, 1}}, p, error));
  auto pages = bake::ComposePages({s}, p);
  const auto& page = pages[0];
  int x = p.slots[0].x, y = p.slots[0].y;
  // The border's corners are filled too, each from the nearest sprite pixel.
  EXPECT_EQ(page.at(x - 1, y - 1), 0xff112233u);
  EXPECT_EQ(page.at(x, y), 0xff112233u);
  EXPECT_EQ(page.at(x + 2, y + 1), 0xff445566u);
}

}  // namespace
