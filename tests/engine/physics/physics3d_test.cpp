#include <gtest/gtest.h>

#include "engine/physics/collider3d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/rigidbody3d.h"
#include "engine/render/camera.h"
#include "engine/test_app.h"

namespace sg {
namespace {

class Physics3DTest : public ::testing::Test {
 protected:
  Physics3DTest() { InstallPhysics(t.app); }
  template <class C>
  C& Solid(const std::string& name, glm::vec3 at, int layer = 0) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    o.layer = layer;
    return o.Add<C>();
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit3D>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit3D& h : hits) out.push_back(h.object->name());
    return out;
  }
  test::TestApp t;
};

// A row of shapes along z: a ray down the row meets them all, nearest first, and the mask or the
// length leaves some out.
TEST_F(Physics3DTest, RaysAndBallsReportEveryHitNearestFirstOnTheirLayers) {
  Solid<SphereCollider3D>("Far", {0, 0, 30}, 1);
  Solid<BoxCollider3D>("Near", {0, 0, 10});
  auto& roof = Solid<PrismCollider3D>("Roof", {0, 0, 20}, 1);
  roof.size = {2, 2, 2};
  Solid<BoxCollider3D>("Aside", {1.8f, 0, 20});  // beside the row: a ball of 1.5 grazes it
  Ray down{{0, 0, 0}, {0, 0, 1}};

  std::vector<RaycastHit3D> hits = RaycastAll(down, 100);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Roof", "Far"}));
  EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4);
  EXPECT_NEAR(hits[1].distance, 19, 1e-4);
  EXPECT_NEAR(hits[1].point.z, 19, 1e-4);
  EXPECT_EQ(Names(RaycastAll(down, 100, 1 << 1)), (std::vector<std::string>{"Roof", "Far"}));
  EXPECT_EQ(Names(RaycastAll(down, 15)), (std::vector<std::string>{"Near"}));
  // The roof slopes: near its apex a ray down the middle still meets it, one off to the side at
  // the same height passes over the slope.
  EXPECT_EQ(Names(RaycastAll({{0, 0.8f, 0}, {0, 0, 1}}, 100, 1 << 1)),
            std::vector<std::string>{"Roof"});
  EXPECT_EQ(Names(RaycastAll({{0.6f, 0.8f, 0}, {0, 0, 1}}, 100, 1 << 1)),
            std::vector<std::string>{});

  hits = SphereCastAll(down, 1.5f, 100);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Roof", "Aside", "Far"}));
  EXPECT_NEAR(hits[0].distance, 8, 0.05);  // the ball's front reaches the box's face at 9.5
  EXPECT_NEAR(hits[0].point.z, 9.5f, 0.05);
  EXPECT_NEAR(hits[2].point.x, 1.3f, 0.05);  // the side box is met on its near edge
  EXPECT_EQ(Names(SphereCastAll(down, 1.5f, 100, 1 << 1)),
            (std::vector<std::string>{"Roof", "Far"}));
  EXPECT_EQ(Names(SphereCastAll(down, 0.2f, 100, 0)), std::vector<std::string>{});
}

TEST_F(Physics3DTest, CastsThatStartInsideAShapeMeetItAtOnce) {
  auto& box = Solid<BoxCollider3D>("Box", {0, 0, 0});
  box.size = {4, 4, 4};
  Solid<SphereCollider3D>("Ahead", {0, 0, 10});
  Ray out{{0.5f, 0, 0}, {0, 0, 1}};
  std::vector<RaycastHit3D> ray = RaycastAll(out, 100), ball = SphereCastAll(out, 1, 100);
  ASSERT_EQ(Names(ray), (std::vector<std::string>{"Box", "Ahead"}));
  ASSERT_EQ(Names(ball), (std::vector<std::string>{"Box", "Ahead"}));
  EXPECT_EQ(ray[0].distance, 0);
  EXPECT_EQ(ball[0].distance, 0);
  EXPECT_EQ(ball[0].point, out.origin);
  // Merely grazing where it starts counts too: the ball overlaps the box's corner region.
  EXPECT_EQ(SphereCastAll({{2.5f, 0, 0}, {1, 0, 0}}, 1, 5).front().distance, 0);
}

TEST_F(Physics3DTest, DynamicBodiesFallKinematicOnesStayAndABlastThrowsThemApart) {
  auto& held = Solid<BoxCollider3D>("Held", {0, 0, 0});
  auto& heldBody = held.object().Add<Rigidbody3D>();
  heldBody.isKinematic = true;
  auto& falling = Solid<BoxCollider3D>("Falling", {5, 0, 0});
  falling.object().Add<Rigidbody3D>();
  t.Frames(30);  // half a second
  EXPECT_EQ(held.transform().position(), glm::vec3(0));
  float y = falling.transform().position().y;
  EXPECT_NEAR(y, -0.5f * 9.81f * 0.5f * 0.5f, 0.15);

  // A kinematic body follows the hand that moves it.
  held.transform().SetPosition({0, 2, 0});
  t.Frames(2);
  EXPECT_EQ(held.transform().position(), glm::vec3(0, 2, 0));

  // Let go and blown from its left: it flies right and falls; the far body feels nothing.
  heldBody.isKinematic = false;
  heldBody.AddExplosionForce(300, {-1, 2, 0}, 10);
  auto& far = Solid<BoxCollider3D>("Far", {50, 0, 0});
  auto& farBody = far.object().Add<Rigidbody3D>();
  farBody.useGravity = false;
  farBody.AddExplosionForce(300, {-1, 2, 0}, 10);
  t.Frames(30);
  EXPECT_GT(held.transform().position().x, 1);
  EXPECT_LT(held.transform().position().y, 2);
  EXPECT_EQ(far.transform().position(), glm::vec3(50, 0, 0));
}

TEST_F(Physics3DTest, BodiesKnockIntoOneAnother) {
  auto& floor = Solid<BoxCollider3D>("Floor", {0, -1, 0});
  floor.size = {20, 1, 20};
  floor.object().Add<Rigidbody3D>().isKinematic = true;
  auto& block = Solid<BoxCollider3D>("Block", {0, 2, 0});
  block.object().Add<Rigidbody3D>();
  auto& ghost = Solid<BoxCollider3D>("Ghost", {3, 2, 0});  // its collider off: it falls through
  ghost.object().Add<Rigidbody3D>();
  ghost.SetEnabled(false);
  t.Frames(120);
  EXPECT_NEAR(block.transform().position().y, 0, 0.1);  // resting on the floor's top at -0.5
  EXPECT_LT(ghost.transform().position().y, -5);
}

}  // namespace
}  // namespace sg
