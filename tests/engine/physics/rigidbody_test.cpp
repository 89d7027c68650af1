#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/test_app.h"

namespace sg {
namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  RigidbodyTest() { InstallPhysics(t.app); }
  Rigidbody2D& Body(const std::string& name, glm::vec3 at) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    return o.Add<Rigidbody2D>();
  }
  test::TestApp t;
};

TEST_F(RigidbodyTest, FallsByItsVelocityGravityAndDragInFixedSteps) {
  auto& coasting = Body("Coasting", {0, 10, 3});
  coasting.gravityScale = 0;
  coasting.SetVelocity({0, -5});
  auto& falling = Body("Falling", {5, 10, 0});
  auto& slowed = Body("Slowed", {10, 10, 0});
  slowed.gravityScale = 0;
  slowed.drag = 2;
  slowed.SetVelocity({4, 0});
  auto& kinematic = Body("Kinematic", {15, 10, 0});
  kinematic.isKinematic = true;
  kinematic.SetVelocity({1, 0});

  t.Seconds(0.5);                                              // 25 steps of 0.02 s
  EXPECT_NEAR(coasting.transform().position().y, 7.5f, 0.11);  // within a step
  EXPECT_EQ(coasting.transform().position().z, 3);             // the plane's depth is kept
  EXPECT_NEAR(falling.velocity().y, -9.81f * 0.5f, 0.2);
  EXPECT_LT(falling.transform().position().y, 10 - 1);
  EXPECT_LT(slowed.velocity().x, 4 * 0.5f);  // drag took more than half of it in half a second
  EXPECT_GT(slowed.velocity().x, 0);
  EXPECT_NEAR(kinematic.velocity().x, 1, 1e-5);  // no gravity, no drag
  EXPECT_NEAR(kinematic.transform().position().x, 15.5f, 0.03);
  EXPECT_NEAR(kinematic.transform().position().y, 10, 1e-5);
}

TEST_F(RigidbodyTest, ABodyMovedByHandGoesOnFromThere) {
  auto& body = Body("Store", {0, 0, 0});
  body.gravityScale = 0;
  body.SetVelocity({0, -1});
  t.Seconds(0.2);
  body.transform().SetPosition({4, 4, 0});  // as a tween or a new parent would
  body.SetVelocity({0, 0});
  t.Seconds(0.2);
  EXPECT_NEAR(body.transform().position().x, 4, 1e-5);
  EXPECT_NEAR(body.transform().position().y, 4, 1e-5);
}

TEST_F(RigidbodyTest, ASwitchedOffObjectStandsStillAndAGoneOneLeavesNoBody) {
  auto& body = Body("Store", {0, 0, 0});
  body.gravityScale = 0;
  body.SetVelocity({0, -2});
  body.object().SetActive(false);
  t.Seconds(0.5);
  EXPECT_EQ(body.transform().position().y, 0);
  body.object().SetActive(true);
  t.Seconds(0.5);
  EXPECT_NEAR(body.transform().position().y, -1, 0.05);
  t.app.Destroy(body.object());
  t.Frames(1, 0.1);  // stepping after the object is gone must not reach it
  Body("Next", {0, 0, 0});
  t.Frames(1, 0.1);
}

TEST_F(RigidbodyTest, StepsAreFixedWhateverTheFrameRate) {
  auto& a = Body("A", {0, 0, 0});
  t.Frames(60, 1.0 / 60);
  test::TestApp other;
  InstallPhysics(other.app);
  Object& o = other.app.CreateObject("B");
  auto& b = o.Add<Rigidbody2D>();
  other.Frames(30, 1.0 / 30);
  EXPECT_FLOAT_EQ(a.transform().position().y, b.transform().position().y);
}

// A box that collides lands on a static floor and rests there; one that does not falls
// through, and so does one whose collider is only a trigger.
TEST_F(RigidbodyTest, BodiesThatCollideRestOnWallsAndTheOthersPassThrough) {
  auto& floor = Body("Floor", {0, 0, 0});
  floor.isStatic = true;
  floor.collides = true;
  floor.object().Add<BoxCollider2D>().size = {40, 1};
  auto box = [&](const char* name, float x, bool collides, bool trigger) -> Rigidbody2D& {
    auto& b = Body(name, {x, 3, 0});
    b.collides = collides;
    auto& c = b.object().Add<BoxCollider2D>();
    c.isTrigger = trigger;
    return b;
  };
  auto& landing = box("Landing", -5, true, false);
  auto& ghost = box("Ghost", 0, false, false);
  auto& trigger = box("Trigger", 5, true, true);
  t.Seconds(2);
  EXPECT_NEAR(landing.transform().position().y, 1, 0.05);  // half the floor and half the box
  EXPECT_NEAR(landing.velocity().y, 0, 0.05);
  EXPECT_LT(ghost.transform().position().y, -5);
  EXPECT_LT(trigger.transform().position().y, -5);
  EXPECT_EQ(floor.transform().position().y, 0);
}

TEST_F(RigidbodyTest, AFieldPushesWhatIsInsideItAwayAndTorqueTurns) {
  Object& finger = t.app.CreateObject("Finger");
  auto& field = finger.Add<PointEffector2D>();
  finger.Add<CircleCollider2D>().radius = 3;
  auto& near = Body("Near", {1, 0, 0});
  near.gravityScale = 0;
  auto& far = Body("Far", {-10, 0, 0});
  far.gravityScale = 0;
  t.Seconds(0.5);
  EXPECT_EQ(near.transform().position().x, 1);  // no magnitude, no push
  field.forceMagnitude = 3;
  t.Seconds(0.5);
  EXPECT_GT(near.velocity().x, 0.5f);  // pushed away from the finger
  EXPECT_NEAR(near.velocity().y, 0, 1e-4);
  EXPECT_EQ(far.velocity().x, 0);  // outside the field

  auto& spinner = Body("Spinner", {20, 0, 0});
  spinner.gravityScale = 0;
  spinner.collides = true;
  spinner.freezeRotation = false;
  spinner.object().Add<BoxCollider2D>();
  t.Frames(1);
  spinner.AddTorque(2);
  t.Seconds(0.5);
  EXPECT_GT(spinner.angularVelocity(), 10);
  EXPECT_GT(std::abs(spinner.transform().eulerAngles().z), 1);
}

}  // namespace
}  // namespace sg
