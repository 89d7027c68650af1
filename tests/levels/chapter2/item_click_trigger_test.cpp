// The chapter's touchable things: the hover swell, the dip and the event named after the object,
// and switching them off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "levels/chapter2/item_click_trigger.h"

namespace sg {
namespace {

struct Heard : Component {
  std::vector<std::string> names;
  void Hear(std::string n) { names.push_back(std::move(n)); }
};

// A 1920x1080 screen: screen (960 + 100 x, 540 + 100 y) is world (x, y). A calendar at the
// middle, drawn at half size.
class ItemClickTriggerTest : public ::testing::Test {
 protected:
  ItemClickTriggerTest() {
    log::SetEcho(false);
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    heard = &t.app.CreateObject("Ear").Add<Heard>();
    Object& cal = t.app.CreateObject("Calender1");
    cal.transform().SetLocalScale({0.5f, 0.5f, 1});
    cal.Add<BoxCollider2D>().size = {4, 4};
    item = &cal.Add<ItemClickTrigger_26>();
    t.Frames(1);
    MyEventManager::StartListening("Calender1", Listen(heard, &Heard::Hear));
  }
  ~ItemClickTriggerTest() override { log::SetEcho(true); }

  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Tap() {
    t.input.PressFinger(0, {960, 540});
    Frame();
    t.input.ReleaseFinger(0, {960, 540});
    Frame();
  }
  float Scale() const { return item->transform().localScale().x; }

  test::TestApp t;
  PointerDispatch dispatch{t.app};
  ItemClickTrigger_26* item;
  Heard* heard;
};

TEST_F(ItemClickTriggerTest, SwellsUnderThePointerAndBackInItsTime) {
  EXPECT_FLOAT_EQ(item->OriginScale, 0.5f);
  EXPECT_FLOAT_EQ(item->scaleMouseOver, 0.505f);
  EXPECT_FLOAT_EQ(item->scaleOnClick, 0.495f);
  t.input.SetHover({960, 540}, true);
  Frames(9);  // about half of the 0.3 s
  EXPECT_GT(Scale(), 0.501f);
  EXPECT_LT(Scale(), 0.504f);
  Frames(12);
  EXPECT_FLOAT_EQ(Scale(), 0.505f);
  t.input.SetHover({100, 100}, true);
  Frames(20);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(ItemClickTriggerTest, ATouchDipsItAndRaisesItsName) {
  t.input.PressFinger(0, {960, 540});
  Frame();
  EXPECT_LT(Scale(), 0.5f);
  EXPECT_EQ(heard->names, std::vector<std::string>{"Calender1"});
  t.input.ReleaseFinger(0, {960, 540});
  Frames(30);
  EXPECT_GE(Scale(), 0.5f);  // back to its target, whatever the pointer did
}

TEST_F(ItemClickTriggerTest, SwitchedOffItTakesNoTouchAndShrinksBack) {
  t.input.SetHover({960, 540}, true);
  Frames(30);
  item->SetCanClick(false);
  EXPECT_FALSE(item->object().Get<BoxCollider2D>()->enabled());
  Frames(30);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  Tap();
  EXPECT_TRUE(heard->names.empty());
  item->SetCanClick(true);
  Tap();
  EXPECT_EQ(heard->names.size(), 1u);
}

}  // namespace
}  // namespace sg
