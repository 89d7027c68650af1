#include "engine/render/cover.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sg {
namespace {

constexpr glm::ivec4 kView{0, 0, 160, 90};

// A camera at the origin looking down +z, as the game's cameras do, turned by `yaw` degrees.
glm::mat4 Perspective(float yaw) {
  glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.f), 160.f / 90.f, 0.3f, 100.f);
  glm::mat4 turn = glm::mat4_cast(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
  return proj * glm::inverse(turn);
}

// Whether a pixel's centre lies inside the quad as drawn, by projecting the corners and
// testing the centre against each edge.
bool CentreInside(const glm::vec3 q[4], const glm::mat4& toClip, int x, int y) {
  glm::vec2 s[4];
  for (int i = 0; i < 4; ++i) {
    glm::vec4 c = toClip * glm::vec4(q[i], 1);
    s[i] = {(c.x / c.w * 0.5f + 0.5f) * kView.z, (c.y / c.w * 0.5f + 0.5f) * kView.w};
  }
  glm::vec2 p(x + 0.5f, y + 0.5f);
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 e = s[(i + 1) % 4] - s[i], d = p - s[i];
    float cross = e.x * d.y - e.y * d.x;
    positive += cross > 0;
    negative += cross < 0;
  }
  return positive == 4 || negative == 4;
}

TEST(Cover, AQuadFacingTheCameraCoversThePixelsWhoseCentresItHolds) {
  // In pixels already: the pixels of centres 10.5 to 30.5 across, 6.5 to 19.5 up.
  glm::mat4 pixels = glm::ortho(0.f, 160.f, 0.f, 90.f, -10.f, 10.f);
  glm::vec3 q[4] = {{10.2f, 5.5f, 0}, {30.7f, 5.5f, 0}, {30.7f, 20, 0}, {10.2f, 20, 0}};
  EXPECT_EQ(PixelsInside(q, pixels, kView), glm::ivec4(10, 6, 21, 14));
  // Reaching past the view, it is cut to it; mirrored (wound the other way) it is the same.
  glm::vec3 wide[4] = {{-50, -5, 0}, {-50, 40, 0}, {300, 40, 0}, {300, -5, 0}};
  EXPECT_EQ(PixelsInside(wide, pixels, kView), glm::ivec4(0, 0, 160, 40));
  // Thinner than a pixel's centres: nothing.
  glm::vec3 thin[4] = {{10.6f, 5, 0}, {11.4f, 5, 0}, {11.4f, 20, 0}, {10.6f, 20, 0}};
  EXPECT_EQ(PixelsInside(thin, pixels, kView).z, 0);
}

TEST(Cover, ATurnedQuadCoversOnlyPixelsInsideIt) {
  glm::vec3 q[4] = {{-4, -2, 10}, {3, -2, 10}, {3, 2.5f, 10}, {-4, 2.5f, 10}};
  for (float yaw : {0.f, 8.f, -25.f, 50.f}) {
    glm::mat4 toClip = Perspective(yaw);
    glm::ivec4 r = PixelsInside(q, toClip, kView);
    ASSERT_GT(r.z, 0) << yaw;
    int inside = 0;
    for (int y = 0; y < kView.w; ++y)
      for (int x = 0; x < kView.z; ++x) {
        bool held = x >= r.x && x < r.x + r.z && y >= r.y && y < r.y + r.w;
        bool in = CentreInside(q, toClip, x, y);
        EXPECT_FALSE(held && !in) << "yaw " << yaw << " at " << x << "," << y;
        inside += in;
      }
    // Not much less than the quad: a trapezoid loses its slanted edges' wedges.
    EXPECT_GT(r.z * r.w, inside * 0.7) << yaw;
  }
}

TEST(Cover, AQuadCutByTheNearOrFarPlaneOrBehindCoversNothing) {
  glm::mat4 toClip = Perspective(0);
  glm::vec3 across[4] = {{-1, -1, 0.1f}, {1, -1, 0.1f}, {1, 1, 5}, {-1, 1, 5}};
  glm::vec3 beyond[4] = {{-90, -90, 150}, {90, -90, 150}, {90, 90, 150}, {-90, 90, 150}};
  glm::vec3 behind[4] = {{-1, -1, -5}, {1, -1, -5}, {1, 1, -5}, {-1, 1, -5}};
  EXPECT_EQ(PixelsInside(across, toClip, kView).z, 0);
  EXPECT_EQ(PixelsInside(beyond, toClip, kView).z, 0);
  EXPECT_EQ(PixelsInside(behind, toClip, kView).z, 0);
  // Bounds of what it may touch: the whole clip once a corner is behind the camera.
  glm::ivec4 clip{10, 10, 50, 50};
  EXPECT_EQ(PixelBounds(behind, toClip, kView, clip), clip);
  glm::vec3 small[4] = {{-0.1f, -0.1f, 2}, {0.1f, -0.1f, 2}, {0.1f, 0.1f, 2}, {-0.1f, 0.1f, 2}};
  glm::ivec4 b = PixelBounds(small, toClip, kView, kView);
  EXPECT_TRUE(b.x < 80 && b.x + b.z > 80 && b.y < 45 && b.y + b.w > 45 && b.z < 20) << b.x;
}

TEST(Cover, WhatTheCoversLeaveIsEveryOtherPixelOnce) {
  struct Case {
    const char* what;
    glm::ivec4 area;
    std::vector<glm::ivec4> covers;
    size_t pieces;
  } cases[] = {
      {"in the middle", {0, 0, 40, 30}, {{10, 10, 5, 5}}, 4},
      {"across the bottom", {0, 0, 40, 30}, {{-5, -5, 60, 12}}, 1},
      {"down the side", {0, 0, 40, 30}, {{30, -1, 20, 40}}, 1},
      {"all of it", {5, 5, 10, 10}, {{0, 0, 40, 30}}, 0},
      {"apart from it", {0, 0, 10, 10}, {{20, 20, 5, 5}}, 1},
      {"two bands", {0, 0, 40, 30}, {{0, 0, 40, 10}, {0, 20, 40, 10}}, 1},
      // The second would cut the four pieces of the first into more than six: passed over.
      {"too many pieces", {0, 0, 40, 30}, {{10, 10, 5, 5}, {5, 5, 30, 2}}, 4},
  };
  for (const Case& c : cases) {
    std::vector<glm::ivec4> out;
    Uncovered(c.area, c.covers, 6, out);
    EXPECT_EQ(out.size(), c.pieces) << c.what;
    // Each pixel of the area is in one piece exactly when no cover that was used holds it.
    std::vector<glm::ivec4> used = c.covers;
    if (std::string(c.what) == "too many pieces") used.pop_back();
    for (int y = -5; y < 45; ++y)
      for (int x = -5; x < 55; ++x) {
        auto in = [&](glm::ivec4 r) {
          return x >= r.x && x < r.x + r.z && y >= r.y && y < r.y + r.w;
        };
        int held = 0;
        for (glm::ivec4 p : out) held += in(p);
        bool covered = false;
        for (glm::ivec4 u : used) covered |= in(u);
        EXPECT_EQ(held, in(c.area) && !covered ? 1 : 0) << c.what << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace sg
