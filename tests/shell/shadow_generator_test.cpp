#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/test_app.h"
#include "engine/ui/ui_fixture.h"
#include "shell/shadow_generator.h"

namespace sg {
namespace {

using Points = std::vector<glm::vec2>;

// A generator with its polygon collider, markers placed in the world, and a floor whose top
// lies at y = -1 on layer 8.
class ShadowTest : public ::testing::Test {
 protected:
  ShadowTest() {
    Object& floor = t.app.CreateObject("Floor");
    floor.layer = 8;
    floor.transform().SetPosition({0, -6, 0});
    floor.Add<BoxCollider2D>().size = {40, 10};
    Object& o = t.app.CreateObject("Shadow");
    o.layer = 2;  // its own area is not ground
    area = &o.Add<PolygonCollider2D>();
    area->isTrigger = true;
    shadow = &o.Add<ShadowGenerator>();
    shadow->layerMask = 1 << 8;
  }
  void Markers(std::initializer_list<glm::vec2> at) {
    for (glm::vec2 p : at) {
      Object& m = t.app.CreateObject("Marker");
      m.transform().SetPosition({p, 0});
      shadow->CheckPoints.emplace_back(&m);
    }
  }
  test::TestApp t;
  PolygonCollider2D* area = nullptr;
  ShadowGenerator* shadow = nullptr;
};

TEST_F(ShadowTest, TheAreaReachesFromTheMarkersDownToTheGround) {
  Markers({{0, 2}, {-1, 1}, {1, 1}});
  t.Frames(1);
  Points want = {{0, 2}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  EXPECT_EQ(shadow->Points, want);
  EXPECT_EQ(area->points, want);  // the collider takes the corners as they are
  EXPECT_TRUE(area->OverlapPoint({0, 0}));

  shadow->CheckPoints[1]->transform().SetPosition({-3, 0, 0});  // recomputed every frame
  t.Frames(1);
  EXPECT_EQ(area->points[1], glm::vec2(-3, 0));
  EXPECT_EQ(area->points[2], glm::vec2(-3, -1));
}

TEST_F(ShadowTest, WithoutGroundTheFeetHangAtTheRaysEnds) {
  shadow->layerMask = 1 << 9;  // the floor does not count
  shadow->Bias = 0.5f;
  shadow->MaxRayLength = 4;
  Markers({{0, 2}, {-1, 1}, {1, 1}});
  t.Frames(1);
  EXPECT_EQ(shadow->Points, (Points{{0, 2}, {-1, 1}, {-0.5f, -3}, {1.5f, -3}, {1, 1}}));
}

TEST_F(ShadowTest, TheFirstOfEqualMarkersIsTaken) {
  Markers({{2, 0}, {2, 3}, {-1, 3}, {-1, 0}});
  t.Frames(1);
  // Top: (2, 3) before (-1, 3); right: (2, 0) before (2, 3); left: (-1, 3) before (-1, 0).
  EXPECT_EQ(shadow->Points, (Points{{2, 3}, {-1, 3}, {-1, -1}, {2, -1}, {2, 0}}));
}

TEST_F(ShadowTest, TheDrawnAreaIsAFanOfTrianglesOnAChildMadeOnce) {
  Markers({{0, 2}, {-1, 1}, {1, 1}});
  t.Frames(3);
  EXPECT_TRUE(shadow->object().children().empty());  // never made while not asked for

  shadow->IsDrawArea = true;
  shadow->mat = {0.2f, 0.1f, 0.3f, 0.5f};
  t.Frames(2);
  ASSERT_EQ(shadow->object().children().size(), 1u);
  Object& mesh = *shadow->object().child(0);
  EXPECT_EQ(mesh.name(), "mesh");
  auto* renderer = mesh.Get<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
  EXPECT_EQ(renderer->vertices[2], glm::vec3(-1, -1, 0));

  test::RecordingPainter painter({1920, 1080});
  renderer->Draw(painter);
  ASSERT_EQ(painter.quads.size(), 3u);  // one filled triangle each, its last corner doubled
  EXPECT_EQ(painter.quads[2].corners[1], glm::vec3(1, -1, 0));
  EXPECT_EQ(painter.quads[2].corners[2], glm::vec3(1, 1, 0));
  EXPECT_EQ(painter.quads[2].corners[3], glm::vec3(1, 1, 0));
  EXPECT_EQ(painter.quads[2].color, glm::vec4(0.2f, 0.1f, 0.3f, 0.5f));

  renderer->triangles.push_back(9);  // an index past the vertices, and an unfinished triangle
  renderer->triangles.insert(renderer->triangles.end(), {0, 1, 9});
  painter.quads.clear();
  renderer->Draw(painter);
  EXPECT_EQ(painter.quads.size(), 3u);
}

TEST_F(ShadowTest, NoMarkersLeaveNoArea) {
  Markers({{0, 2}, {-1, 1}, {1, 1}});
  shadow->IsDrawArea = true;
  t.Frames(1);
  ASSERT_EQ(shadow->Points.size(), 5u);
  shadow->CheckPoints.clear();  // the markers are taken away
  t.Frames(1);
  EXPECT_TRUE(shadow->Points.empty());
  EXPECT_TRUE(area->points.empty());
  EXPECT_FALSE(area->OverlapPoint({0, 0}));
}

}  // namespace
}  // namespace sg
