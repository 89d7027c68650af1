/*
 * Checks how the dialog views turn story state into what the player sees: the name tag picked for
 * a speaker, and the answer buttons shown for a menu. The menu tests build a MenuDialog and its
 * MenuDialogView on one object and hand the view a list of button slips. Options are then added to
 * the menu, a frame lets the view match slips to options, and a tap goes back through the view to
 * the menu. Without that frame the slips still show the earlier state.
 */
#include <gtest/gtest.h>

#include "engine/story/menu_dialog.h"
#include "engine/ui/dialog_views.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

namespace sg {
namespace {

TEST(SayDialogView, EachSpeakerHasTheirTag) {
  const glm::vec4 blue{0x5b / 255.f, 0x84 / 255.f, 0xa8 / 255.f, 1};
  const glm::vec4 coral{0xe0 / 255.f, 0x78 / 255.f, 0x6a / 255.f, 1};
  const glm::vec4 ink{0x3b / 255.f, 0x30 / 255.f, 0x49 / 255.f, 1};
  const glm::vec4 sage{0xa8 / 255.f, 0xbf / 255.f, 0xa5 / 255.f, 1};
  struct Case {
    const char* speaker;
    glm::vec4 colour;
    std::string tag;
  } cases[] = {
      {"他", blue, "ui/dialog/tag-he"},           {"她", coral, "ui/dialog/tag-she"},
      {"", blue, "ui/dialog/tag-think"},          {"", ink, ""},  // the narrator shows no tag
      {"服务员", sage, "ui/dialog/tag-narrator"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SayDialogView::TagFor(c.speaker, c.colour), c.tag) << c.speaker;
}

TEST(MenuDialogView, ShowsTheAnswersOnOfferAndChoosesTheOneTapped) {
  test::UIFixture ui;
  Object& root = ui.t.app.CreateObject("MenuDialog", ui.canvasObject);
  auto& menu = root.Add<MenuDialog>();
  std::vector<Ref<UIButton>> buttons;
  for (int i = 0; i < 4; ++i) {
    // The slips all start in the same place, so any vertical order seen later comes from the
    // view's stacking.
    Object& slip = ui.Panel("Answer" + std::to_string(i + 1), {1000, 0}, {500, 100}, &root);
    buttons.emplace_back(&slip.Add<UIButton>());
    ui.t.app.CreateObject("Label", &slip).Add<UIText>();
  }
  MenuDialogView& view = root.Add<MenuDialogView>();
  view.answers = buttons;
  menu.AddOption({.text = "Stay"});
  menu.AddOption({.text = "Secret", .hidden = true});
  menu.AddOption({.text = "Leave"});
  ui.Frame();

  // One entry per slip, holding the index of the option it shows, or -1 for none. Option 1 is
  // hidden, so the second slip shows option 2 and the indices still count hidden options.
  EXPECT_EQ(view.shownOptions(), (std::vector<int>{0, 2, -1, -1}));
  EXPECT_EQ(buttons[1]->object().GetInChildren<UIText>()->text, "Leave");
  EXPECT_FALSE(buttons[2]->object().activeSelf());
  // Top first: the first answer stands above the second.
  EXPECT_GT(PlaceUI(buttons[0]->object()).rect.min.y, PlaceUI(buttons[1]->object()).rect.max().y);

  glm::vec2 leave = PlaceUI(buttons[1]->object()).rect.centre();
  ui.Tap(leave);
  EXPECT_FALSE(menu.visible());
  EXPECT_TRUE(menu.options().empty());
  // Choosing clears the menu at once, but the slips are switched off only when the view next
  // updates.
  ui.Frame();
  EXPECT_FALSE(buttons[0]->object().activeSelf());
}

// A level holds the first answer: placed by its middle until the next menu is stacked, and
// switched off through any number of menus until switched on again.
TEST(MenuDialogView, AHeldAnswerKeepsItsPlaceAndSwitchUntilGivenBack) {
  test::UIFixture ui;
  Object& root = ui.t.app.CreateObject("MenuDialog", ui.canvasObject);
  auto& menu = root.Add<MenuDialog>();
  std::vector<Ref<UIButton>> buttons;
  for (int i = 0; i < 2; ++i) {
    Object& slip = ui.Panel("Answer" + std::to_string(i + 1), {1000, 0}, {500, 100}, &root);
    buttons.emplace_back(&slip.Add<UIButton>());
    ui.t.app.CreateObject("Label", &slip).Add<UIText>();
  }
  MenuDialogView& view = root.Add<MenuDialogView>();
  view.answers = buttons;
  Object& first = buttons[0]->object();
  // Placement is worked out afresh at each call, so this follows the answer as it moves.
  auto centre = [&] { return PlaceUI(first).rect.centre(); };
  auto offer = [&](const char* a, const char* b) {
    // Clearing first makes this a new menu rather than two more answers on the old one; the frame
    // lets the view take it up.
    menu.Clear();
    menu.AddOption({.text = a});
    menu.AddOption({.text = b});
    ui.Frame();
  };

  view.SetStacking(false);
  view.PlaceAnswer(first, {-200, 100});
  view.SwitchAnswer(first, false);
  offer("Go", "Stay");
  // The offset is measured from the dialog's middle to the answer's middle: 960 - 200 = 760 and
  // 540 + 100 = 640.
  EXPECT_EQ(centre(), glm::vec2(760, 640)) << "the dialog's middle is (960, 540)";
  EXPECT_FALSE(buttons[0]->interactable);
  EXPECT_TRUE(first.activeSelf());
  ui.Tap(centre());
  EXPECT_TRUE(menu.visible()) << "a switched-off answer takes no choice";
  offer("Go on", "Stay on");
  EXPECT_EQ(centre(), glm::vec2(760, 640)) << "with stacking off a new menu leaves it placed";

  // Stacking back on: in the stack again, across where it stood before, and still switched off.
  view.SetStacking(true);
  ui.Frame();
  // Only the column is compared with the second answer, and then the order: y grows upwards, so
  // the first answer has the greater y.
  EXPECT_EQ(centre().x, PlaceUI(buttons[1]->object()).rect.centre().x);
  EXPECT_GT(centre().y, PlaceUI(buttons[1]->object()).rect.centre().y);
  EXPECT_FALSE(buttons[0]->interactable);

  // Placed while stacking is on, it stays placed only until the answers change.
  view.PlaceAnswer(first, {0, 0});
  ui.Frame();
  EXPECT_EQ(centre(), glm::vec2(960, 540));
  // A new set of answers restacks the slips while stacking is on, which ends the placement at the
  // middle.
  offer("Later", "Now");
  EXPECT_NE(centre(), glm::vec2(960, 540));
  view.SwitchAnswer(first, true);
  ui.Frame();
  EXPECT_TRUE(buttons[0]->interactable);
  ui.Tap(centre());
  EXPECT_FALSE(menu.visible());
}

}  // namespace
}  // namespace sg
