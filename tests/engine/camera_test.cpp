/*
 * Checks how a scene is fitted to a screen and how a camera turns screen, viewport and world
 * points into one another. The expected numbers are worked out by hand for a 1920 x 1080 screen
 * unless a test sets another size. Further tests hold the drawing matrix to the same point maths
 * and settle which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/letterbox.h"
#include "test_app.h"

namespace sg {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Letterbox, FitsTheSceneShapeIntoAnyScreen) {
  struct Case {
    // A rect is x, y, width and height as fractions of the screen. For 1024 x 768 at 16:9 the
    // picture is 576 px high, 0.75 of the screen, and the rest is split into two bars of 0.125.
    glm::vec2 screen;
    float aspect;
    glm::vec4 rect;
  } cases[] = {
      {{1920, 1080}, 16.f / 9, {0, 0, 1, 1}},              // exactly 16:9: no bars
      {{1024, 768}, 16.f / 9, {0, 0.125f, 1, 0.75f}},      // 4:3: bars above and below
      {{2000, 1000}, 16.f / 9, {0.0556f, 0, 0.8889f, 1}},  // 2:1: bars left and right
      {{1080, 1920}, 9.f / 16, {0, 0, 1, 1}},              // portrait at its own shape
      {{900, 1950}, 9.f / 16, {0, 0.0897f, 1, 0.8205f}},   // a tall phone held upright
      {{1920, 1080}, 9.f / 16, {0.3418f, 0, 0.3164f, 1}},  // portrait scene on a wide screen
  };
  for (const Case& c : cases) {
    glm::vec4 r = LetterboxRect(c.screen, c.aspect);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(r[i], c.rect[i], 1e-3f) << c.screen.x << "x" << c.screen.y;
  }
  EXPECT_EQ(LetterboxPixels({1280, 960}, 16.f / 9), glm::ivec4(0, 120, 1280, 720));
  // 720 px of height allow 405 of width. The spare 595 px halve to 297.5, and the left edge is cut
  // down to a whole pixel.
  EXPECT_EQ(LetterboxPixels({1000, 720}, 9.f / 16), glm::ivec4(297, 0, 405, 720));
}

class CameraTest : public ::testing::Test {
 protected:
  Camera& MakeCamera(glm::vec3 at) {
    Object& o = t.app.CreateObject("Main Camera");
    // The main camera is looked up by this tag, not by the object's name.
    o.tag = "MainCamera";
    o.transform().SetPosition(at);
    return o.Add<Camera>();
  }
  test::TestApp t;
};

TEST_F(CameraTest, OrthographicMapsTheSheetOntoTheScreen) {
  Camera& cam = MakeCamera({0, 0, -10});
  // 5.4 units of half height on a 1080 px screen: 100 px a unit, the middle at the origin.
  ExpectNear(cam.ScreenToWorldPoint({960, 540, 10}), {0, 0, 0});
  ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {-9.6f, -5.4f, 0});
  // The third number is the distance ahead of the camera: 5 from z = -10 gives z = -5. Across,
  // (1060 - 960) / 100 = 1, and up, (740 - 540) / 100 = 2.
  ExpectNear(cam.ScreenToWorldPoint({1060, 740, 5}), {1, 2, -5});
  ExpectNear(cam.WorldToScreenPoint({-3, 1.5f, 0}), {660, 690, 10});
  ExpectNear(cam.ViewportToWorldPoint({1, 1, 10}), {9.6f, 5.4f, 0});

  // Letterboxed to the middle half of a wider screen: the same view, squeezed into the rect.
  t.host.size = {2560, 1080};
  // The rect runs from 320 to 2240 px, again 1920 wide, so the scale stays at 100 px a unit.
  // Screen x 320 is the view's left edge, and x 100 lies in the bar beside it.
  cam.rect = {0.125f, 0, 0.75f, 1};
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {1280, 540, 10});
  ExpectNear(cam.ScreenToWorldPoint({320, 0, 10}), {-9.6f, -5.4f, 0});
  EXPECT_FALSE(cam.ContainsScreenPoint({100, 500}));
  EXPECT_TRUE(cam.ContainsScreenPoint({400, 500}));
}

TEST_F(CameraTest, PerspectiveWidensWithDistance) {
  Camera& cam = MakeCamera({0, 1, -10});
  cam.orthographic = false;
  cam.fieldOfView = 60;
  // The field of view is the full vertical angle, so half the view's height is tan 30 degrees
  // times the distance: about 5.77 units at 10. The width is 16/9 of that, and the camera's own y
  // of 1 is added to the height.
  float half = std::tan(glm::radians(30.f));
  ExpectNear(cam.ViewportToWorldPoint({1, 1, 10}), {10 * half * 16 / 9, 1 + 10 * half, 0});
  ExpectNear(cam.ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 1, -6});
  glm::vec3 p(2, -1, 7);
  ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p);

  Ray centre = cam.ScreenPointToRay({960, 540});
  ExpectNear(centre.direction, {0, 0, 1});
  Ray corner = cam.ScreenPointToRay({1920, 1080});
  // The ray need not start at the camera itself, so the distance from the camera to its start is
  // taken off the full length to the view's corner. This holds because the start lies on the same
  // line.
  ExpectNear(corner.GetPoint(glm::length(glm::vec3(10 * half * 16 / 9, 10 * half, 10)) -
                             glm::length(corner.origin - glm::vec3(0, 1, -10))),
             cam.ViewportToWorldPoint({1, 1, 10}), 1e-2f);
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsForwardAxis) {
  Camera& cam = MakeCamera({0, 0, 0});
  cam.orthographic = false;
  cam.transform().SetEulerAngles({0, 90, 0});  // yaw to the right: forward is +x
  ExpectNear(cam.ScreenPointToRay({960, 540}).direction, {1, 0, 0});
  ExpectNear(cam.WorldToScreenPoint({5, 0, 0}), {960, 540, 5});
}

TEST_F(CameraTest, DrawingMatrixAgreesWithThePointMaths) {
  // The matrices the renderer draws with must put a point where WorldToViewportPoint says.
  for (bool ortho : {true, false}) {
    Camera& cam = MakeCamera({1, -2, -10});
    cam.orthographic = ortho;
    cam.transform().SetEulerAngles({10, -20, 0});
    cam.rect = {0.1f, 0.2f, 0.5f, 0.6f};
    glm::vec3 p(0.5f, 0.7f, 3);
    glm::vec4 clip = cam.viewProjection() * glm::vec4(p, 1);
    // Dividing by w gives -1 to 1 across the view, while viewport points run from 0 to 1, hence v
    // * 2 - 1 below.
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec3 v = cam.WorldToViewportPoint(p);
    EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4f) << ortho;
    EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4f) << ortho;
    EXPECT_GT(clip.z / clip.w, -1);
    EXPECT_LT(clip.z / clip.w, 1);
    // Each pass makes its own camera, so the old one is switched off first.
    cam.object().SetActive(false);
  }
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Object& a = t.app.CreateObject("A");
  Camera& first = a.Add<Camera>();
  EXPECT_EQ(Camera::main(), &first);
  Camera& tagged = MakeCamera({0, 0, -10});
  // The tag decides the main camera, not the depth; the depth only puts this one ahead in the list
  // below, although it was made second.
  tagged.depth = -1;
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  tagged.SetEnabled(true);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&tagged, &first}));  // by depth
}

}  // namespace
}  // namespace sg
