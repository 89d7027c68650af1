/*
 * Drives the interactive widgets through the fixture's pointer and key input and checks both what
 * they report to listeners and how they look afterwards. Input is queued first and takes effect
 * when a frame runs; Press, Move and Release each run one themselves, while key and text input
 * needs ui.Frame(). The tests cover who receives a touch, click rules, sliders, toggle groups,
 * scrolling and text entry. Listeners write into counters or lists owned by the test or its
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace sg {
namespace {

struct WorldTouches : Component {
  int downs = 0, clicks = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUpAsButton() override { ++clicks; }
};

UIButton& MakeButton(test::UIFixture& ui, const std::string& name, glm::vec2 at, glm::vec2 size,
                     int* clicks) {
  Object& o = ui.Panel(name, at, size);
  auto& b = o.Add<UIButton>();
  // The listener keeps the pointer and not a copy of the count, so the int must live as long as
  // clicks can arrive.
  b.onClick.AddListener([clicks](const Value&) { ++*clicks; });
  return b;
}

TEST(UIInput, TheInterfaceTakesATouchBeforeTheWorld) {
  test::UIFixture ui;
  Object& cam = ui.t.app.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>();
  Object& cup = ui.t.app.CreateObject("Cup");  // covers the middle of the screen
  cup.Add<BoxCollider2D>().size = {4, 4};
  auto& world = cup.Add<WorldTouches>();
  int clicks = 0;
  MakeButton(ui, "Button", {900, 500}, {120, 80}, &clicks);

  ui.Tap({960, 540});
  EXPECT_EQ(clicks, 1);
  // The cup lies under the same point, so a count here would mean the touch went through the
  // button.
  EXPECT_EQ(world.downs, 0);

  ui.Tap({1100, 540});  // beside the button, still on the cup
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.clicks, 1);

  // A press that leaves the button before it lifts is no click; one that comes back is.
  ui.Press({960, 540});
  ui.Move({1300, 540});
  // The button spans x 900 to 1020, so 1300 is well off it. What decides the click is where the
  // finger lifts, not whether it strayed in between.
  ui.Release({1300, 540});
  EXPECT_EQ(clicks, 1);
  ui.Press({960, 540});
  ui.Move({1300, 540});
  ui.Move({961, 541});
  ui.Release({961, 541});
  EXPECT_EQ(clicks, 2);
  // Still the single touch from the tap beside the button; neither press on the button reached the
  // cup.
  EXPECT_EQ(world.downs, 1);
}

struct Enters : Component, UIPointerHandler {
  int enters = 0;
  void OnPointerEnter(const UIPointer&) override { ++enters; }
};

// The pointer comes over a handler once per visit, hovering, landing on it or sliding onto it.
TEST(UIInput, ThePointerEntersAHandlerOncePerVisit) {
  test::UIFixture ui;
  auto& patch = ui.Panel("Patch", {900, 500}, {120, 80}).Add<Enters>();
  ui.t.input.SetHover({960, 540}, true);
  ui.Frame();
  // A second frame with the pointer at rest must not count as another visit.
  ui.Frame();
  EXPECT_EQ(patch.enters, 1) << "hovering";
  ui.t.input.SetHover({100, 100}, true);
  ui.Frame();
  // The hovering pointer is taken away first, so that the next entry can only come from the
  // finger.
  ui.t.input.SetHover({0, 0}, false);
  ui.Tap({960, 540});
  EXPECT_EQ(patch.enters, 2) << "a finger landing on it";
  ui.Press({100, 100});
  ui.Move({950, 530});
  // Moving about inside the patch belongs to the same visit.
  ui.Move({955, 535});
  ui.Release({955, 535});
  EXPECT_EQ(patch.enters, 3) << "a press sliding onto it";
}

TEST(UIButton, LooksPressedAndDisabledAndObeysGroups) {
  test::UIFixture ui;
  int clicks = 0;
  UIButton& b = MakeButton(ui, "Button", {0, 0}, {100, 100}, &clicks);
  auto* image = b.object().Get<UIImage>();
  ui.Press({50, 50});
  EXPECT_EQ(image->stateTint, glm::vec4(b.pressedColor));
  ui.Release({50, 50});
  EXPECT_EQ(image->stateTint, glm::vec4(b.normalColor));
  EXPECT_EQ(clicks, 1);

  b.SetInteractable(false);
  ui.Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->stateTint, glm::vec4(b.disabledColor));

  // The button's own switch is on again, so the group on the canvas is all that blocks the next
  // tap.
  b.SetInteractable(true);
  ui.canvasObject->Add<CanvasGroup>().interactable = false;
  ui.Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  ui.canvasObject->Get<CanvasGroup>()->interactable = true;
  ui.Tap({50, 50});
  EXPECT_EQ(clicks, 2);
}

TEST(UIButton, ItsKeyClicksItOnlyWhileItIsShownAndTakesPresses) {
  test::UIFixture ui;
  int clicks = 0;
  UIButton& b = MakeButton(ui, "Button", {0, 0}, {100, 100}, &clicks);
  b.key = "t";
  auto press = [&](const char* key) {
    ui.t.input.KeyDown(key);
    ui.Frame();
    ui.t.input.KeyUp(key);
    ui.Frame();
  };
  press("t");
  EXPECT_EQ(clicks, 1);
  press("r");
  // The finger goes down on the button but lifts at (300, 300), off it, and so makes no click. The
  // second click comes from the key, which works while a finger is held.
  ui.Press({50, 50});
  ui.t.input.KeyDown("t");  // while a finger is down elsewhere: a second finger
  ui.Frame();
  ui.t.input.KeyUp("t");
  ui.Release({300, 300});
  EXPECT_EQ(clicks, 2);
  b.SetInteractable(false);
  press("t");
  // Taking presses again before being hidden, so that being hidden is the only reason the next key
  // press does nothing.
  b.SetInteractable(true);
  b.object().SetActive(false);
  press("t");
  EXPECT_EQ(clicks, 2);
}

TEST(UISlider, FollowsATapAndADragAlongItsTrack) {
  test::UIFixture ui;
  Object& track = ui.Panel("Track", {100, 100}, {600, 40});
  Object& fill = ui.Panel("Fill", {0, 0}, {0, 0}, &track);
  auto& slider = track.Add<UISlider>();
  // The slider shows its value by moving the fill's right anchor, so the fill's own size can stay
  // zero.
  slider.fillRect = fill.Get<UIRect>();
  std::vector<double> heard;
  slider.onValueChanged.AddListener([&](const Value& v) { heard.push_back(v.AsDouble()); });

  ui.Press({250, 120});  // a quarter along: the value jumps there
  EXPECT_FLOAT_EQ(slider.value, 0.25f);
  // The track runs from x 100 to 700: (550 - 100) / 600 = 0.75. Height does not matter once the
  // press has begun on the track.
  ui.Move({550, 300});  // off the track, three quarters along
  EXPECT_FLOAT_EQ(slider.value, 0.75f);
  ui.Move({900, 120});  // past the end
  EXPECT_FLOAT_EQ(slider.value, 1);
  ui.Release({900, 120});
  // One entry per change: lifting the finger at the same value adds none.
  EXPECT_EQ(heard, (std::vector<double>{0.25, 0.75, 1}));
  EXPECT_FLOAT_EQ(fill.Get<UIRect>()->anchorMax.x, 1);

  slider.SetValueWithoutNotify(0.5f);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(fill.Get<UIRect>()->anchorMax.x, 0.5f);
}

TEST(UIToggleGroup, KeepsOneOnAtATime) {
  test::UIFixture ui;
  Object& groupObject = ui.t.app.CreateObject("Languages", ui.canvasObject);
  auto& group = groupObject.Add<UIToggleGroup>();
  std::vector<UIToggle*> toggles;
  std::vector<std::string> heard;
  for (int i = 0; i < 3; ++i) {
    Object& o = ui.Panel("T" + std::to_string(i), {i * 200.f, 0}, {150, 80}, &groupObject);
    auto& t = o.Add<UIToggle>();
    // Set directly and before the listener is added, so the starting state leaves nothing in
    // heard.
    t.isOn = i == 0;
    t.onValueChanged.AddListener([&heard, i](const Value& v) {
      heard.push_back(std::to_string(i) + (v.AsBool() ? "+" : "-"));
    });
    t.SetGroup(&group);
    toggles.push_back(&t);
  }
  ui.Tap({460, 40});  // the third
  // The old toggle is told it is off before the new one is told it is on; the middle one did not
  // change and says nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[2]->isOn);
  ui.Tap({460, 40});  // tapping the one that is on leaves it on
  EXPECT_TRUE(toggles[2]->isOn);
  toggles[1]->SetIsOn(true);  // from code too
  EXPECT_FALSE(toggles[2]->isOn);
  EXPECT_EQ(group.active(), toggles[1]);

  group.allowSwitchOff = true;
  // Toggle 1 was switched on from code above, so this tap turns it off, and the group is now
  // allowed to have none on.
  ui.Tap({260, 40});
  EXPECT_EQ(group.active(), nullptr);
}

class ScrollTest : public ::testing::Test {
 protected:
  ScrollTest() {
    window = &ui.Panel("Window", {100, 100}, {400, 300});
    Object& list = ui.t.app.CreateObject("Content", window);
    auto& r = list.Add<UIRect>();
    // Anchored to the window's top edge with the pivot at its own top, so the content grows
    // downwards as rows are added and its first row starts at the top.
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 0};
    auto& layout = list.Add<UILayoutGroup>();
    layout.stretchAcross = layout.fitContent = true;
    for (int i = 0; i < 10; ++i) {  // ten rows of 100: 700 more than the window shows
      Object& row = ui.Panel("Row" + std::to_string(i), {0, 0}, {0, 100}, &list);
      row.Add<UIButton>().onClick.AddListener([this](const Value&) { ++clicks; });
    }
    view = &window->Add<UIScrollView>();
    view->content = &r;
  }
  // Moves in equal steps, one frame each, so the distance over the steps sets the speed at
  // release. The x of 300 lies inside the window, which spans 100 to 500.
  void Drag(float from, float to, int steps) {
    ui.Press({300, from});
    for (int i = 1; i <= steps; ++i) ui.Move({300, from + (to - from) * i / steps});
    ui.Release({300, to});
  }
  test::UIFixture ui;
  Object* window;
  UIScrollView* view;
  int clicks = 0;
};

TEST_F(ScrollTest, DragsClampAtBothEndsAndDoNotClick) {
  // The content starts with no height; a frame lays it out to 10 * 100 = 1000, and less the
  // window's 300 that leaves 700 to scroll.
  ui.Frame();
  EXPECT_FLOAT_EQ(view->maxOffset(), 700);
  Drag(150, 350, 4);  // up by 200: further down the list
  // At least 200 and not exactly, because a released drag may glide on.
  EXPECT_GE(view->offset(), 200);
  EXPECT_EQ(clicks, 0);  // the row under the finger lost its press to the scroll
  // The finger ends far above the window and still scrolls; 850 more would pass the end, so the
  // offset stops at 700. The normalized position runs the other way and is 0 at the bottom.
  Drag(150, 1000, 5);
  EXPECT_FLOAT_EQ(view->offset(), 700);
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
  // Each drag goes back by 290, so three of them, 870 in all, are enough to cover the 700 and
  // press against the top.
  Drag(390, 100, 2);
  Drag(390, 100, 2);
  Drag(390, 100, 2);
  EXPECT_FLOAT_EQ(view->offset(), 0);
  ui.Tap({300, 350});  // a still tap goes to the row
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsToAStop) {
  ui.Frame();
  Drag(150, 250, 2);  // 50 px a frame
  float released = view->offset();
  EXPECT_GT(view->velocity(), 0);
  for (int i = 0; i < 30; ++i) ui.Frame();
  EXPECT_GT(view->offset(), released);
  for (int i = 0; i < 600; ++i) ui.Frame();
  // Exactly zero: the glide has to end, not just grow ever smaller.
  EXPECT_EQ(view->velocity(), 0);
  EXPECT_LE(view->offset(), 700);
  // Clipped: the rows outside the window are drawn under the window's clip.
  test::RecordingPainter painter({1920, 1080});
  ui.canvas->Draw(painter);
  ASSERT_EQ(painter.clips.size(), 1u);
  // The clip is x, y, width and height, the same numbers the window was made with. One clip serves
  // all ten rows.
  EXPECT_EQ(painter.clips[0], glm::ivec4(100, 100, 400, 300));
}

TEST(UIInputField, TypesDeletesAndLimitsByCharacters) {
  test::UIFixture ui;
  Object& box = ui.Panel("Name", {100, 100}, {600, 80});
  Object& label = ui.t.app.CreateObject("Text", &box);
  auto& text = label.Add<UIText>();
  auto& field = box.Add<UIInputField>();
  field.textComponent = &text;
  field.characterLimit = 6;

  ui.t.input.TypeText("不算");  // before a tap the field does not listen
  ui.Frame();
  EXPECT_EQ(field.text, "");
  ui.Tap({200, 140});
  ASSERT_TRUE(field.focused());
  ui.t.input.TypeText("小明<b>好的");
  ui.Frame();
  // Two characters, three for the tag and one more make six; the last one typed is dropped.
  // Counted in bytes, the same text would be twelve.
  EXPECT_EQ(field.text, "小明<b>好");                   // six characters: the limit
  EXPECT_EQ(text.text.find("<b>"), std::string::npos);  // shown literally, not as bold
  // All four land in one frame and each must count: they remove the last character and the three
  // of the tag.
  ui.t.input.Backspace();
  ui.t.input.Backspace();
  ui.t.input.Backspace();
  ui.t.input.Backspace();
  ui.Frame();
  EXPECT_EQ(field.text, "小明");
  ui.t.input.Backspace();
  // Deleting and typing in the same frame must be applied in the order they came; the other way
  // round, the backspace would remove the new character. The line break is not kept in the text.
  ui.t.input.TypeText("红\n");
  ui.Frame();
  EXPECT_EQ(field.text, "小红");

  ui.Tap({1500, 900});  // elsewhere: the field lets go
  EXPECT_FALSE(field.focused());
  ui.t.input.TypeText("x");
  ui.Frame();
  EXPECT_EQ(field.text, "小红");
}

TEST(Utf8, CountsAndCutsByCharacters) {
  // The characters take 1, 3, 2 and 3 bytes, so a count or a cut by bytes would give different
  // answers: the prefix of 2 characters is 4 bytes long, and popping the last removes 3.
  std::string s = "a名é字";
  EXPECT_EQ(Utf8Length(s), 4u);
  EXPECT_EQ(Utf8Prefix(s, 2), "a名");
  Utf8PopBack(s);
  EXPECT_EQ(s, "a名é");
}

}  // namespace
}  // namespace sg
