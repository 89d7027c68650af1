// The chapter's small scene parts: a touch raising its object's name, an element held in place,
// and the repeating glide.
#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/ui_rect.h"
#include "levels/chapter2/scene_parts.h"

namespace sg {
namespace {

// Stands in for whatever listens on the hub; a test reads heard to learn how many times the event
// came through.
struct Counter : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// A 1920x1080 screen: screen (960 + 100 x, 540 + 100 y) is world (x, y).
class ScenePartsTest : public ::testing::Test {
 protected:
  ScenePartsTest() {
    log::SetEcho(false);
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    counter = &t.app.CreateObject("Counter").Add<Counter>();
  }
  ~ScenePartsTest() override { log::SetEcho(true); }
  void Frames(int n) {
    // Input is set before the app's frame and BeginFrame follows it, so a press made just before
    // this call is still new when the frame reads it.
    for (int i = 0; i < n; ++i) {
      t.app.Frame(1.0 / 60);
      t.input.BeginFrame();
    }
  }
  void TapAt(glm::vec2 screen) {
    // Press and release get a frame each; with both in one frame the app would not run while the
    // finger is down.
    t.input.PressFinger(0, screen);
    Frames(1);
    t.input.ReleaseFinger(0, screen);
    Frames(1);
  }
  Object& Touchable(const char* name, float x) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition({x, 0, 0});
    o.Add<BoxCollider2D>();
    o.Add<ClickTriggerByName>();
    return o;
  }

  test::TestApp t;
  // Holds on to t.app, so it must stay declared after t: members are built in order and destroyed
  // in reverse.
  PointerDispatch dispatch{t.app};
  Counter* counter;
};

TEST_F(ScenePartsTest, ATouchRaisesTheObjectsNameWhicheverObjectOfThatNameItIs) {
  Touchable("wheel", -3);
  Touchable("wheel", 3);
  Frames(1);
  MyEventManager::StartListening("wheel", Listen(counter, &Counter::Heard));
  // By the fixture's mapping 660 is world x = -3 and 1260 is x = 3, so these two taps land on one
  // wheel each.
  TapAt({660, 540});
  TapAt({1260, 540});
  TapAt({960, 540});  // between them: nothing
  EXPECT_EQ(counter->heard, 2);
}

TEST_F(ScenePartsTest, AnInterfaceElementStaysWhereItStartedAndOtherObjectsAreLeftAlone) {
  Object& parent = t.app.CreateObject("Layout");
  Object& element = t.app.CreateObject("Button", &parent);
  element.Add<UIRect>();
  element.transform().SetPosition({2, 1, 0});
  element.Add<LockPosition>();
  Object& plain = t.app.CreateObject("Sprite", &parent);
  plain.transform().SetPosition({2, 1, 0});
  plain.Add<LockPosition>();
  Frames(1);
  // The parent moves only after a frame has passed with the element at (2, 1, 0). The plain
  // object, which differs just in having no UIRect, follows to (2 + 5, 1 + 5).
  parent.transform().SetPosition({5, 5, 0});
  Frames(1);
  EXPECT_EQ(element.transform().position(), glm::vec3(2, 1, 0));
  EXPECT_EQ(plain.transform().position(), glm::vec3(7, 6, 0));
}

TEST_F(ScenePartsTest, AGlideRunsToWhereItsFirstChildStartedAndBeginsAgain) {
  Object& line = t.app.CreateObject("Melody");
  auto& glide = line.Add<MelodyControl>();
  glide.speed = 6;  // a tenth of a unit a frame
  Object& mark = t.app.CreateObject("End", &line);
  mark.transform().SetLocalPosition({1, 0, 0});
  // The goal has to be the child's starting place, x = 1: the child stays one unit ahead of the
  // moving line, so a goal read anew would not be reached. Ten frames of 0.1 cover the distance.
  Frames(1);
  EXPECT_NEAR(line.transform().position().x, 0.1f, 1e-4);
  Frames(8);
  EXPECT_NEAR(line.transform().position().x, 0.9f, 1e-4);
  Frames(1);  // arrives, and is put back in the same frame
  EXPECT_NEAR(line.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(mark.transform().position().x, 1, 1e-4);  // the child rode along and back

  // The child is given no offset, so there is no distance to glide, and the object must hold its
  // place exactly.
  Object& still = t.app.CreateObject("Still");
  still.transform().SetPosition({4, 0, 0});
  still.Add<MelodyControl>();
  t.app.CreateObject("Here", &still);
  Frames(5);
  EXPECT_EQ(still.transform().position(), glm::vec3(4, 0, 0));
}

}  // namespace
}  // namespace sg
