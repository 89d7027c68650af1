#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "fixture_atlas.h"
#include "host/headless/headless_host.h"

namespace sg {
namespace {

TEST(HeadlessHost, ReadsSizes) {
  struct Case {
    const char* text;
    bool ok;
    glm::ivec2 size;
  } cases[] = {{"1280x720", true, {1280, 720}},
               {"1080x1920", true, {1080, 1920}},
               {"1280", false, {}},
               {"x720", false, {}},
               {"12a0x720", false, {}},
               {"0x720", false, {}},
               {"1280x720x3", false, {}}};
  for (const Case& c : cases) {
    glm::ivec2 out{0};
    EXPECT_EQ(ParseSize(c.text, out), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(out, c.size);
  }
}

TEST(HeadlessHost, VirtualClockAndScriptedFingers) {
  HeadlessHost host({.fps = 30, .size = {1280, 720}});
  Input input;
  Application app(host, input, 1);
  host.Press(0, {10, 20});
  host.Release(0, {10, 20});  // in the same frame: it must still be seen pressed
  host.KeyDown("space");
  host.Step(app);
  EXPECT_DOUBLE_EQ(host.Now(), 1.0 / 30);
  EXPECT_DOUBLE_EQ(app.clock().deltaTime, 1.0 / 30);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Began);
  EXPECT_FALSE(input.GetKeyDown("space"));  // queued after the release: it waits with it
  host.Step(app);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetKeyDown("space"));
  host.Step(app);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_TRUE(input.GetKey("space"));

  struct Notices : Component {
    std::string seen;
    void OnApplicationFocus(bool f) override { seen += f ? "focus " : "blur "; }
    void OnApplicationPause(bool p) override { seen += p ? "pause " : "resume "; }
  };
  auto& notices = app.CreateObject("Notices").Add<Notices>();
  host.Press(1, {5, 5});
  host.Step(app);
  host.Focus(false);
  host.Pause(true);
  host.Step(app);
  EXPECT_EQ(notices.seen, "blur pause ");
  EXPECT_EQ(input.touch(0)->phase, TouchPhase::Canceled);
  EXPECT_FALSE(input.GetKey("space"));

  host.SetOrientation(Orientation::Portrait);
  EXPECT_EQ(host.ScreenSize(), glm::ivec2(720, 1280));
  host.RunFor(app, 1);
  EXPECT_EQ(host.frames(), 35);
  host.RequestQuit();
  host.Step(app, 5);
  EXPECT_TRUE(app.quitRequested());
  EXPECT_EQ(host.frames(), 36);
}

// Two tinted sprites, one half transparent over the other, on a green clear.
// At real-time pace the frames take their time on the wall clock and the virtual clock still
// moves one frame a step; a frame that came late (a long load) is not made up by rushing.
TEST(HeadlessHost, RealTimePaceWaitsForEachFrameWithoutCatchingUp) {
  using Clock = std::chrono::steady_clock;
  for (bool realTime : {true, false}) {
    HeadlessHost host({.fps = 50, .size = {64, 64}, .realTime = realTime});
    Input input;
    Application app(host, input, 1);
    auto start = Clock::now();
    host.Step(app, 10);  // the first frame is due at once, the tenth 9 frames (180 ms) later
    auto took = Clock::now() - start;
    EXPECT_DOUBLE_EQ(host.Now(), 10.0 / 50);
    if (!realTime) {
      EXPECT_LT(took, std::chrono::milliseconds(150)) << "the virtual clock waits for nothing";
      continue;
    }
    EXPECT_GE(took, std::chrono::milliseconds(175));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a stall
    start = Clock::now();
    host.Step(app, 5);
    took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(75));   // four frames after the late one...
    EXPECT_LT(took, std::chrono::milliseconds(250));  // ...and no sleep to make up the stall
    EXPECT_DOUBLE_EQ(host.Now(), 15.0 / 50);
  }
}

TEST(HeadlessHost, ScreenshotDrawsTintedSpritesWithPremultipliedBlending) {
  test::FixtureAtlas atlas("shot");
  HeadlessHost host({.size = {480, 270}});  // 25 px a world unit
  Input input;
  Application app(host, input, 1);
  Object& cam = app.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>().clearColor = Color(0, 1, 0, 1);
  Object& white = app.CreateObject("White");
  Sprite& red = white.Add<Sprite>();
  red.SetSprite("fix/room/white");  // world (0, 0), 2 units square
  red.color = Color(1, 0, 0, 1);
  Object& glass = app.CreateObject("Glass");
  Sprite& blue = glass.Add<Sprite>();
  blue.SetSprite("fix/room/glass");  // world (1, 0), half alpha
  blue.color = Color(0, 0, 1, 1);
  blue.sortingOrder = 1;
  Object& gone = app.CreateObject("Gone");
  gone.Add<Sprite>().SetSprite("fix/room/backdrop");
  gone.Get<Sprite>()->color.a = 0;  // covers everything, but fully transparent
  host.Step(app);

  std::string error;
  auto path = atlas.root / "shot.png";
  ASSERT_TRUE(host.Screenshot(path, &error)) << error;
  auto shot = LoadPng(path, &error);
  ASSERT_TRUE(shot) << error;
  ASSERT_EQ(shot->size(), glm::ivec2(480, 270));
  auto at = [&](float x, float y) {  // world point to the picture's pixel (top row first)
    return shot->At(int(240 + 25 * x), int(270 - 1 - (135 + 25 * y)));
  };
  auto expect = [&](float x, float y, glm::ivec3 want) {
    glm::ivec3 got(glm::ivec4(at(x, y)));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 2) << "at " << x << "," << y;
  };
  expect(-0.5f, 0, {255, 0, 0});       // red alone
  expect(0.5f, 0.5f, {128, 0, 127});   // half blue over red
  expect(1.5f, -0.5f, {0, 128, 127});  // half blue over the green clear
  expect(-3, 0, {0, 255, 0});          // the clear
  Renderer* r = host.renderer();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->lastFrame().quads, 2);
  EXPECT_EQ(r->lastFrame().skipped, 1);
  EXPECT_EQ(r->lastFrame().drawCalls, 1);  // both from one atlas: one run
}

// A backdrop that is opaque over the whole view: what lies under it is not drawn at all, and
// the picture is the backdrop and what comes after it.
TEST(HeadlessHost, NothingIsDrawnUnderAnOpaquePictureThatFillsTheView) {
  test::FixtureAtlas atlas("hide");
  HeadlessHost host({.size = {480, 270}});
  Input input;
  Application app(host, input, 1);
  Object& cam = app.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>();
  Object& under = app.CreateObject("Under");
  under.Add<Sprite>().SetSprite("fix/room/white");
  under.Get<Sprite>()->color = Color(1, 0, 0, 1);
  Object& wall = app.CreateObject("Wall");
  wall.Add<Sprite>().SetSprite("fix/room/backdrop");
  wall.Get<Sprite>()->sortingOrder = 1;
  Object& over = app.CreateObject("Over");
  over.Add<Sprite>().SetSprite("fix/room/glass");
  over.Get<Sprite>()->sortingOrder = 2;
  host.Step(app);
  ASSERT_TRUE(host.Capture());  // drawn
  Renderer* r = host.renderer();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->lastFrame().hidden, 1);
  EXPECT_EQ(r->lastFrame().quads, 2);  // the wall and the glass over it
  // Faded a little, the wall no longer hides anything.
  wall.Get<Sprite>()->color.a = 0.9f;
  host.Step(app);
  ASSERT_TRUE(host.Capture());
  EXPECT_EQ(r->lastFrame().hidden, 0);
  EXPECT_EQ(r->lastFrame().quads, 3);
}

}  // namespace
}  // namespace sg
