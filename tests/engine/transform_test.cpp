#include <gtest/gtest.h>

#include "engine/test_app.h"

namespace sg {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A needle hung under a turned parent swings round its pin in the world: its tip moves on the
// circle round the pin and it turns with the swing, whatever its parent's own turn.
TEST(Transform, RotatesAroundAWorldPointAndAxis) {
  test::TestApp t;
  Object& box = t.app.CreateObject("Box");
  box.transform().SetEulerAngles({0, 90, 0});
  Object& needle = t.app.CreateObject("Needle");
  needle.SetParent(&box);
  needle.transform().SetPosition({1, 2, 0});
  needle.transform().RotateAround({1, 1, 0}, {0, 0, 1}, 90);
  ExpectNear(needle.transform().position(), {0, 1, 0});
  ExpectNear(needle.transform().up(), {-1, 0, 0});
  needle.transform().RotateAround({1, 1, 0}, {0, 0, 0}, 90);  // no axis: no swing
  ExpectNear(needle.transform().position(), {0, 1, 0});
}

// A turn in the world's axes comes before the object's own rotation, one in its own after it.
TEST(Transform, RotatesInItsOwnOrTheWorldsAxes) {
  test::TestApp t;
  Object& o = t.app.CreateObject("Box");
  o.transform().SetEulerAngles({0, 90, 0});  // its own z now lies along the world's x
  o.transform().Rotate({90, 0, 0}, true);    // about the world's x: its top tips towards +z
  ExpectNear(o.transform().up(), {0, 0, 1});
  Object& p = t.app.CreateObject("Other");
  p.transform().SetEulerAngles({0, 90, 0});
  p.transform().Rotate({90, 0, 0});  // about its own x, the world's -z: its top tips to +x
  ExpectNear(p.transform().up(), {1, 0, 0});
}

// Moving a child to another place among its siblings keeps it under its parent.
TEST(Transform, ASiblingIndexReordersChildrenUnderTheSameParent) {
  test::TestApp t;
  Object& list = t.app.CreateObject("List");
  Object& a = t.app.CreateObject("A", &list);
  Object& b = t.app.CreateObject("B", &list);
  b.SetSiblingIndex(0);
  ASSERT_EQ(list.children().size(), 2u);
  EXPECT_EQ(list.children()[0].get(), &b);
  EXPECT_EQ(list.children()[1].get(), &a);
  EXPECT_EQ(b.parent(), &list);
  EXPECT_EQ(list.Find("B"), &b);
}

}  // namespace
}  // namespace sg
