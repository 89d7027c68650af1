/*
 * Checks what a LevelController does when the game is paused, resumed or left for the title. The
 * tests call its methods directly, then read back the option panel, the menu, the say dialog's
 * writer and input, and the paused flag in GameController. The fixture builds the objects and lets
 * one frame run before a test body begins.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/story/dialog_input.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/say_dialog.h"
#include "engine/test_app.h"
#include "levels/common/level_controller.h"

namespace sg {
namespace {

// A level scene as the skeleton expects it: the panel under "OptionUIObj", the two dialogs.
class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    Object& holder = t.app.CreateObject("OptionUIObj");
    panel = &t.app.CreateObject("Panel", &holder);
    // Off from the start, so a panel found active later was opened by OnGamePause.
    panel->SetActive(false);
    say = &t.app.CreateObject("SayDialog").Add<SayDialog>();
    input = &say->object().Add<DialogInput>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();
    level = &t.app.CreateObject("Level").Add<LevelController>();
    // Whatever scene is asked for, the builder makes one with a Title object, so finding that
    // object proves that the change of scene took place.
    t.app.SetSceneBuilder([](Application&, Scene& s, std::string_view) {
      s.CreateObject("Title");
      return true;
    });
    t.Frames(1);
  }
  test::TestApp t;
  Object* panel = nullptr;
  SayDialog* say = nullptr;
  DialogInput* input = nullptr;
  MenuDialog* menu = nullptr;
  LevelController* level = nullptr;
};

TEST_F(SkeletonTest, ThePanelHidesAShownMenuAndGivesItBack) {
  menu->Show();
  level->OnGamePause();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(GameController::instance().IsGamePaused);
  EXPECT_FALSE(menu->visible());
  level->OnGameStart();
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(panel->activeSelf());

  menu->Hide();
  level->OnGamePause();
  level->OnGameStart();
  EXPECT_FALSE(menu->visible());  // hidden before, hidden after
}

TEST_F(SkeletonTest, PausingHoldsAShownLineAndLeavesAHiddenOneAlone) {
  say->SetVisible(true);
  level->OnGamePause();
  EXPECT_TRUE(say->writer().paused());
  EXPECT_FALSE(input->enabled());
  level->OnGameStart();
  EXPECT_FALSE(say->writer().paused());
  EXPECT_TRUE(input->enabled());

  say->SetVisible(false);
  level->OnGamePause();
  EXPECT_FALSE(say->writer().paused());
  EXPECT_TRUE(input->enabled());
}

TEST_F(SkeletonTest, ThePanelWaitsUntilTheStoryAllowsIt) {
  level->IsOptionUICanControl = false;
  level->OnGamePause();
  EXPECT_FALSE(panel->activeSelf());
  // The same OnGamePause call is refused before this line and works after it, so the flag alone
  // made the difference.
  level->SetOptionUICanControl();
  level->OnGamePause();
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(SkeletonTest, BackToTitleClearsThePauseFirst) {
  level->OnGamePause();
  level->BackToTitle();
  // Read before another frame runs: the pause is lifted inside BackToTitle itself, ahead of the
  // new scene.
  EXPECT_FALSE(GameController::instance().IsGamePaused);
  t.Frames(1);
  EXPECT_NE(t.app.Find("Title"), nullptr);
}

}  // namespace
}  // namespace sg
