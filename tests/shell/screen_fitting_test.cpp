/*
 * Gives a fresh test application a screen size, runs one frame and compares what the fitting
 * component set on its camera or canvas scaler. The size goes in before that frame, and each case
 * has its own application, so no result carries over to the next.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "shell/screen_fitting.h"

namespace sg {
namespace {

TEST(ScreenFitting, LetterboxesAndPillarboxesToSixteenByNine) {
  // The rect is x, y, width, height as parts of the screen. At 1024 wide, 16:9 needs 576 of the
  // 768 rows: 0.75, with half the rest, 0.125, below. At 1000 high it needs 1777.8 of 2000
  // columns: 0.8889.
  struct {
    glm::ivec2 screen;
    glm::vec4 rect;
  } cases[] = {
      {{1024, 768}, {0, 0.125f, 1, 0.75f}},      // 4:3: bars above and below
      {{2000, 1000}, {0.0556f, 0, 0.8889f, 1}},  // 2:1: bars at the sides
      {{1920, 1080}, {0, 0, 1, 1}},              // 16:9: none
  };
  for (auto& c : cases) {
    test::TestApp t;
    t.host.size = c.screen;
    auto& cam = t.app.CreateObject("Main Camera").Add<Camera>();
    cam.object().Add<ScreenRatioFitter>();
    t.Frames(1);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(cam.rect[i], c.rect[i], 1e-3) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(ScreenFitting, PortraitWidensTheViewOnTallerScreens) {
  // 1080/2340 is 0.4615, and divided by 9:16 (0.5625) that gives 0.8205, so 60 widens to about
  // 73.1 degrees.
  struct {
    glm::ivec2 screen;
    float fov;
  } cases[] = {{{1080, 1920}, 60}, {{1080, 2340}, 60 / 0.8205f}};
  for (auto& c : cases) {
    test::TestApp t;
    t.host.size = c.screen;
    auto& cam = t.app.CreateObject("Camera").Add<Camera>();
    cam.fieldOfView = 60;
    cam.object().Add<ScreenRatioFitterProtrait>();
    t.Frames(1);
    EXPECT_NEAR(cam.fieldOfView, c.fov, 0.05);
    EXPECT_EQ(t.host.orientation(), Orientation::Portrait);
  }
}

TEST(ScreenFitting, TheCanvasFollowsWidthOnTallScreensAndHeightOnWideOnes) {
  struct {
    glm::ivec2 screen;
    float match;
  } cases[] = {{{1024, 768}, 0}, {{2000, 1000}, 1}, {{1920, 1080}, 0.3f}};
  for (auto& c : cases) {
    test::TestApp t;
    t.host.size = c.screen;
    Object& canvas = t.app.CreateObject("Canvas");
    auto& scaler = canvas.Add<CanvasScaler>();
    // Differs from both 0 and 1, so the 16:9 case shows the setting left untouched.
    scaler.matchWidthOrHeight = 0.3f;  // the scene's own setting
    canvas.Add<MyUIScalerAdjuster>();
    t.Frames(1);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
}  // namespace sg
