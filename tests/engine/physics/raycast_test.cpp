#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/raycast2d.h"
#include "engine/test_app.h"

namespace sg {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(glm::vec2 got, glm::vec2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, kEps) << what;
  EXPECT_NEAR(got.y, want.y, kEps) << what;
}

// One of each shape along the x axis, a ray shot at each from the left or from above.
class RaycastTest : public ::testing::Test {
 protected:
  template <class C>
  C& Shape(const std::string& name, glm::vec3 at) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    return o.Add<C>();
  }
  test::TestApp t;
};

TEST_F(RaycastTest, EachShapeGivesItsEntryPointDistanceAndNormal) {
  Shape<BoxCollider2D>("Box", {0, 0, 0}).size = {2, 2};
  Shape<CircleCollider2D>("Circle", {10, 0, 0}).radius = 1;
  // A triangle standing on its base, the slanted side facing up and left.
  Shape<PolygonCollider2D>("Roof", {20, 0, 0}).points = {{-1, 0}, {1, 0}, {1, 2}};
  // A box turned an eighth and stretched to 2 x 1, its long top side across the ray.
  auto& turned = Shape<BoxCollider2D>("Turned", {30, 0, 0});
  turned.transform().SetEulerAngles({0, 0, 45});
  turned.transform().SetLocalScale({2, 1, 1});
  turned.size = {1, 1};
  // A circle stretched into an egg: its normals stay square to its outline.
  auto& egg = Shape<CircleCollider2D>("Egg", {40, 0, 0});
  egg.transform().SetLocalScale({2, 1, 1});
  egg.radius = 1;

  struct Case {
    const char* target;
    glm::vec2 origin, direction;
    glm::vec2 point, normal;
    float distance;
  } cases[] = {
      {"Box", {-5, 0.5f}, {1, 0}, {-1, 0.5f}, {-1, 0}, 4},
      {"Box", {0.5f, 5}, {0, -3}, {0.5f, 1}, {0, 1}, 4},  // the direction need not be of length 1
      {"Circle", {10, 5}, {0, -1}, {10, 1}, {0, 1}, 4},
      {"Circle", {5, 0}, {1, 0}, {9, 0}, {-1, 0}, 4},
      {"Roof", {20, 5}, {0, -1}, {20, 1}, {-0.7071068f, 0.7071068f}, 4},
      {"Roof", {25, 0.5f}, {-1, 0}, {21, 0.5f}, {1, 0}, 4},
      {"Turned", {30, 5}, {0, -1}, {30, 0.7071068f}, {-0.7071068f, 0.7071068f}, 4.2928932f},
      {"Egg", {41, 5}, {0, -1}, {41, 0.8660254f}, {0.2773501f, 0.9607689f}, 4.1339746f},
  };
  for (const Case& c : cases) {
    RaycastHit2D hit = Raycast2D(c.origin, c.direction, 20);
    ASSERT_TRUE(hit) << c.target;
    EXPECT_EQ(hit.collider->object().name(), c.target);
    ExpectNear(hit.point, c.point, c.target);
    ExpectNear(hit.normal, c.normal, c.target);
    EXPECT_NEAR(hit.distance, c.distance, kEps) << c.target;
  }
}

TEST_F(RaycastTest, LengthMaskAndStartInsideDecideWhatIsHit) {
  auto& near = Shape<BoxCollider2D>("Near", {0, 0, 0});
  near.size = {2, 2};
  auto& far = Shape<BoxCollider2D>("Far", {0, -10, 0});
  far.size = {2, 2};
  far.object().layer = 3;

  EXPECT_EQ(Raycast2D({0, 5}, {0, -1}, 20).collider, &near);         // the first of two in line
  EXPECT_FALSE(Raycast2D({0, 5}, {0, -1}, 3.9f));                    // stops short of it
  EXPECT_EQ(Raycast2D({0, 5}, {0, -1}, 20, 1 << 3).collider, &far);  // the near one's layer is off
  EXPECT_FALSE(Raycast2D({0, 5}, {0, -1}, 20, 1 << 5));
  EXPECT_FALSE(Raycast2D({0, 5}, {0, 0}, 20));  // no direction, no ray

  RaycastHit2D inside = Raycast2D({0.5f, 0}, {1, 0}, 20);
  EXPECT_EQ(inside.collider, &near);
  EXPECT_EQ(inside.distance, 0);
  ExpectNear(inside.point, {0.5f, 0}, "inside");
  ExpectNear(inside.normal, {-1, 0}, "inside");

  near.SetEnabled(false);
  EXPECT_EQ(Raycast2D({0, 5}, {0, -1}, 20).collider, &far);
  far.object().SetActive(false);
  EXPECT_FALSE(Raycast2D({0, 5}, {0, -1}, 20));
}

TEST_F(RaycastTest, APathSetFromCodeIsTheShape) {
  auto& poly = Shape<PolygonCollider2D>("Area", {0, 0, 0});
  EXPECT_FALSE(Raycast2D({0, 5}, {0, -1}, 20));  // no outline yet
  poly.SetPath({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  EXPECT_TRUE(poly.OverlapPoint({0.5f, 0.5f}));
  RaycastHit2D hit = Raycast2D({0, 5}, {0, -1}, 20);
  ASSERT_TRUE(hit);
  ExpectNear(hit.point, {0, 1}, "square");
  ExpectNear(hit.normal, {0, 1}, "square");
}

// The world rectangle round a box follows its offset, scale and turn.
TEST_F(RaycastTest, ABoxsWorldBoundsFollowItsPlaceScaleAndTurn) {
  auto& box = Shape<BoxCollider2D>("Box", {3, 1, 0});
  box.size = {2, 1};
  box.offset = {0.5f, 0};
  WorldBox b = box.WorldBounds();
  ExpectNear(b.min, {2.5f, 0.5f}, "as placed");
  ExpectNear(b.max, {4.5f, 1.5f}, "as placed");
  box.transform().SetLocalScale({2, 2, 1});
  box.transform().SetEulerAngles({0, 0, 90});
  b = box.WorldBounds();
  // Turned a quarter: the offset now points up and the long side stands upright.
  ExpectNear(b.min, {2, -0.0f}, "scaled and turned");
  ExpectNear(b.max, {4, 4}, "scaled and turned");
}

// Every shape has bounds, and the overlap query finds the shapes on its layers whose bounds meet
// a rectangle.
TEST_F(RaycastTest, ShapesOnTheMaskWhoseBoundsMeetARectangleAreFound) {
  auto& circle = Shape<CircleCollider2D>("Circle", {0, 0, 0});
  circle.radius = 1;
  auto& roof = Shape<PolygonCollider2D>("Roof", {5, 0, 0});
  roof.points = {{-1, 0}, {1, 0}, {1, 2}};
  auto& far = Shape<BoxCollider2D>("Far", {20, 0, 0});
  far.object().layer = 3;
  ExpectNear(circle.WorldBounds().max, {1, 1}, "circle");
  ExpectNear(roof.WorldBounds().min, {4, 0}, "roof");
  ExpectNear(roof.WorldBounds().max, {6, 2}, "roof");

  auto names = [](const std::vector<Collider2D*>& found) {
    std::string out;
    for (auto* c : found) out += c->object().name() + " ";
    return out;
  };
  EXPECT_EQ(names(Collider2D::OverlapBoxAll({{0.5f, 0.5f}, {4.5f, 1}})), "Circle Roof ");
  EXPECT_EQ(names(Collider2D::OverlapBoxAll({{-30, -30}, {30, 30}}, 1 << 3)), "Far ");
  EXPECT_EQ(names(Collider2D::OverlapBoxAll({{1.5f, 3}, {3, 4}})), "");
}

}  // namespace
}  // namespace sg
