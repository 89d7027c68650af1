#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sg
