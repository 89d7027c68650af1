#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "levels/common/clickable_item.h"
#include "levels/common/menu_button_controller.h"

namespace sg {
namespace {

// Hears the events the touched objects raise.
struct Room : Component {
  std::vector<std::string> heard;
  void OnSofa() { heard.emplace_back("Sofa"); }
};

// A 1920x1080 screen over the room: screen (960 + 100 x, 540 + 100 y) is world (x, y). The sofa
// is a 2 x 2 clickable object at the middle.
class ClickableTest : public ::testing::Test {
 protected:
  ClickableTest() {
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    room = &t.app.CreateObject("Room").Add<Room>();
    Object& sofa = t.app.CreateObject("Sofa");
    sofa.Add<BoxCollider2D>().size = {2, 2};
    item = &sofa.Add<Level3ClickableItem>();
    t.Frames(1);
    MyEventManager::StartListening("Sofa", Listen(room, &Room::OnSofa));
  }
  static glm::vec2 Screen(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }
  float Scale() const { return item->transform().localScale().x; }
  void Hover(bool on) { t.input.SetHover(Screen(on ? 0.5f : 5, 0), true); }
  // One frame with what the host has put in, then the input's next frame: a press is seen
  // as it begins.
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  void Tap(float x, float y) {
    t.input.PressFinger(0, Screen(x, y));
    Frame();
    t.input.ReleaseFinger(0, Screen(x, y));
    Frame();
  }
  test::TestApp t;
  PointerDispatch dispatch{t.app};
  Room* room = nullptr;
  Level3ClickableItem* item = nullptr;
};

TEST_F(ClickableTest, GrowsWhileHoveredAndShrinksBackInTheScaleTime) {
  EXPECT_NEAR(item->ScaleSpeed, std::sqrt(3.0f) * 0.01f / 0.2f, 1e-6f);
  Hover(true);
  t.Seconds(0.1);
  EXPECT_TRUE(item->IsMouseOn);
  EXPECT_NEAR(Scale(), 1.005f, 1e-4f);  // half way after half the time
  t.Seconds(0.12);
  EXPECT_FLOAT_EQ(Scale(), 1.01f);  // and no further
  Hover(false);
  t.Seconds(0.1);
  EXPECT_FALSE(item->IsMouseOn);
  EXPECT_NEAR(Scale(), 1.005f, 1e-4f);
  t.Seconds(0.12);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  item->IsScale = false;
  Hover(true);
  t.Seconds(0.5);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);  // never grows
}

TEST_F(ClickableTest, ATouchRaisesTheObjectsEventAndSnapsItBack) {
  Hover(true);
  t.Seconds(0.3);
  item->IsCanClick = false;
  Tap(0.5f, 0);
  EXPECT_TRUE(room->heard.empty());
  EXPECT_GT(Scale(), 1.0f);  // a refused touch leaves the size alone

  item->IsCanClick = true;
  t.input.PressFinger(0, Screen(0.5f, 0));
  Frame();
  EXPECT_EQ(room->heard, std::vector<std::string>{"Sofa"});
  EXPECT_LT(Scale(), 1.001f);  // back to its start-up size at once, then growing again
  t.input.ReleaseFinger(0, Screen(0.5f, 0));
  Frame();
  Tap(5, 0);  // beside it
  EXPECT_EQ(room->heard.size(), 1u);
}

TEST_F(ClickableTest, AButtonOverTheObjectKeepsTheTouch) {
  Object& canvas = t.app.CreateObject("Canvas");
  canvas.Add<Canvas>();
  canvas.Add<CanvasScaler>();
  Object& button = t.app.CreateObject("Button", &canvas);
  auto& r = button.Add<UIRect>();
  r.anchorMin = r.anchorMax = r.pivot = {0, 0};
  r.anchoredPosition = Screen(0, -1);
  r.sizeDelta = {200, 100};  // world x 0 to 2, y -1 to 0
  button.Add<UIImage>();
  t.Frames(1);
  Tap(0.5f, -0.5f);  // under the button
  EXPECT_TRUE(room->heard.empty());
  Tap(0.5f, 0.5f);  // on the part of the sofa the button leaves free
  EXPECT_EQ(room->heard.size(), 1u);
}

TEST(MenuButtonController, HoldsTheFirstAnswerButton) {
  test::TestApp t;
  EXPECT_EQ(MenuButtonController::instance(), nullptr);  // logged: the scene needs one
  Object& answer = t.app.CreateObject("Answer1");
  answer.transform().SetLocalPosition({4, 5, 0});
  auto& button = answer.Add<UIButton>();
  auto& menu = t.app.CreateObject("Menu").Add<MenuButtonController>();
  menu.Button1 = &answer;
  ASSERT_EQ(MenuButtonController::instance(), &menu);
  EXPECT_EQ(menu.originPos, glm::vec3(4, 5, 0));
  menu.SetMenuPosition({1, 2, 0});
  menu.SetMenuScale({0.5f, 0.5f, 1});
  EXPECT_EQ(menu.GetMenuPosition(), glm::vec3(1, 2, 0));
  EXPECT_EQ(answer.transform().localScale(), glm::vec3(0.5f, 0.5f, 1));
  menu.SetEnableMenu(false);
  EXPECT_FALSE(button.interactable);
  EXPECT_TRUE(answer.activeSelf());  // still in sight
  menu.SetEnableMenu(true);
  EXPECT_TRUE(button.interactable);
}

}  // namespace
}  // namespace sg
