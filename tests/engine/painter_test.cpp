#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_sheet.h"

namespace sg {
namespace {

// Keeps what it was asked to draw, against a 100x100 atlas page.
struct Recording : Painter {
  std::vector<Quad> quads;
  void Draw(const std::filesystem::path&, const Quad& q) override { quads.push_back(q); }
  void Draw(const std::shared_ptr<const Image>&, const Quad& q) override { quads.push_back(q); }
  void Fill(const Quad& q) override { quads.push_back(q); }
  glm::ivec2 PictureSize(const std::filesystem::path&) override { return {100, 100}; }
  void PushClip(glm::ivec4) override {}
  void PopClip() override {}
};

SpriteFrame Panel() {
  SpriteFrame f;
  f.page = "panel.png";
  f.atlasRect = {10, 20, 40, 40};  // baked at half size, so a 20 px border is 10 atlas px
  f.bakeScale = 0.5f;
  f.slice = 20;
  return f;
}

TEST(Painter, SpritesMapTheirAtlasRectAndFlip) {
  Recording p;
  SpriteFrame f = Panel();
  p.DrawSprite(f, glm::mat4(1), {0, 0, 2, 1}, glm::vec4(1), true, false);
  ASSERT_EQ(p.quads.size(), 1u);
  const Quad& q = p.quads[0];
  EXPECT_EQ(q.corners[2], glm::vec3(2, 1, 0));
  // Mirrored: the left corners take the atlas rect's right edge; the top takes its top row.
  EXPECT_EQ(q.uv[0], glm::vec2(0.5f, 0.6f));
  EXPECT_EQ(q.uv[2], glm::vec2(0.1f, 0.2f));
  p.DrawSprite(f, glm::mat4(1), {0, 0, 2, 1}, glm::vec4(1, 1, 1, 0));
  EXPECT_EQ(p.quads.size(), 1u);  // fully transparent: nothing
}

TEST(Painter, SlicedPanelsKeepTheirBorders) {
  Recording p;
  SpriteFrame f = Panel();
  p.DrawSliced(f, glm::mat4(1), {0, 0, 300, 100}, glm::vec4(1), 20);
  ASSERT_EQ(p.quads.size(), 9u);
  // The bottom-left corner piece: 20 units on the screen, 10 atlas px of the rect's corner.
  EXPECT_EQ(p.quads[0].corners[2], glm::vec3(20, 20, 0));
  EXPECT_EQ(p.quads[0].uv[0], glm::vec2(0.1f, 0.6f));
  EXPECT_EQ(p.quads[0].uv[2], glm::vec2(0.2f, 0.5f));
  // The middle stretches between the borders.
  EXPECT_EQ(p.quads[4].corners[0], glm::vec3(20, 20, 0));
  EXPECT_EQ(p.quads[4].corners[2], glm::vec3(280, 80, 0));

  // Narrower than two borders: they shrink alike and the middle column is gone.
  p.quads.clear();
  p.DrawSliced(f, glm::mat4(1), {0, 0, 30, 100}, glm::vec4(1), 20);
  EXPECT_EQ(p.quads.size(), 6u);
  EXPECT_EQ(p.quads[0].corners[2], glm::vec3(15, 15, 0));
  f.slice = 0;
  p.quads.clear();
  p.DrawSliced(f, glm::mat4(1), {0, 0, 30, 100}, glm::vec4(1), 20);
  EXPECT_EQ(p.quads.size(), 1u);
}

}  // namespace
}  // namespace sg
