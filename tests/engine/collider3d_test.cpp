/*
 * Checks the distance at which rays meet solid boxes and spheres, then that a touch on the screen
 * finds such a collider. Touches go through the tagged main camera, and flat colliders are
 * preferred to solid ones.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "test_app.h"

namespace sg {
namespace {

TEST(Collider3D, RaysEnterBoxesAndSpheresWhereverTheyStand) {
  test::TestApp t;
  Object& box = t.app.CreateObject("Box");
  box.transform().SetPosition({0, 0, 10});
  box.transform().SetLocalScale({2, 2, 2});
  auto& b = box.Add<BoxCollider3D>();  // 2 x 2 x 2 in the world
  Object& ball = t.app.CreateObject("Ball");
  ball.transform().SetPosition({5, 0, 0});
  auto& s = ball.Add<SphereCollider3D>();
  s.radius = 1;
  struct Case {
    const Collider3D* collider;
    Ray ray;
    // Distances are measured from the ray's start to the first face: the box spans z = 9 to 11, so
    // a ray from 0 and one coming back from 20 both travel 9. For a miss only the sign is
    // compared.
    float distance;  // negative: a miss
  } cases[] = {
      {&b, {{0, 0, 0}, {0, 0, 1}}, 9},     {&b, {{0.9f, -0.9f, 0}, {0, 0, 1}}, 9},
      {&b, {{1.2f, 0, 0}, {0, 0, 1}}, -1}, {&b, {{0, 0, 20}, {0, 0, -1}}, 9},
      {&b, {{0, 0, 10}, {1, 0, 0}}, 0},  // from inside
      {&s, {{5, 0, -3}, {0, 0, 1}}, 2},    {&s, {{5, 2, -3}, {0, 0, 1}}, -1},
      {&s, {{5, 0, 3}, {0, 0, 1}}, -1},  // behind the ray's start
  };
  for (const Case& c : cases) {
    float d = c.collider->RayDistance(c.ray);
    if (c.distance < 0)
      EXPECT_LT(d, 0) << c.collider->object().name();
    else
      EXPECT_NEAR(d, c.distance, 1e-4) << c.collider->object().name();
  }
  // A turned box is met on its turned face: 45 degrees about y puts a corner towards the ray.
  box.transform().SetLocalRotation(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)));
  // The faces are 1 unit from the centre, the upright edges sqrt(2), so the ray meets an edge at
  // about 8.59 instead of 9.
  EXPECT_NEAR(b.RayDistance({{0, 0, 0}, {0, 0, 1}}), 10 - std::sqrt(2.f), 1e-3);
}

TEST(Collider3D, TouchesReachSolidPartsWhenNothingFlatIsInTheWay) {
  test::TestApp t;
  PointerDispatch dispatch{t.app};
  Object& cam = t.app.CreateObject("Main Camera");
  // The screen point is turned into a ray by the main camera, which is found by this tag.
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  auto& c = cam.Add<Camera>();
  c.orthographic = false;
  Object& lid = t.app.CreateObject("Lid");
  lid.Add<BoxCollider3D>().size = {2, 2, 2};
  glm::vec2 middle(960, 540);
  EXPECT_EQ(PointerDispatch::ObjectAt(middle), &lid);
  EXPECT_EQ(PointerDispatch::ObjectAt({10, 10}), nullptr);

  Object& card = t.app.CreateObject("Card");  // a flat collider wins over a solid one
  // The card stands 15 units from the camera and the lid's near face 9, so the card wins by its
  // kind and not by being closer.
  card.transform().SetPosition({0, 0, 5});
  card.Add<BoxCollider2D>().size = {1, 1};
  EXPECT_EQ(PointerDispatch::ObjectAt(middle), &card);
}

}  // namespace
}  // namespace sg
