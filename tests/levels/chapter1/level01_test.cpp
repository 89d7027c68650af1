#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/story/flowchart.h"
#include "engine/test_app.h"
#include "levels/chapter1/level01_studio.h"

namespace sg {
namespace {

// Draws nothing; it just keeps the tint it is given, so a test can read how far a fade has come.
struct Paint : Component, Tintable {
  glm::vec4 colour{1};
  glm::vec4 tint() const override { return colour; }
  void SetTint(const glm::vec4& c) override { colour = c; }
};

class Level1Test : public ::testing::Test {
 protected:
  Level1Test() {
    InstallAnimation(t.app);
    log::SetEcho(false);
    Object& painting = t.app.CreateObject("GirlPainting");
    paint = &painting.Add<Paint>();
    Object& smiling = t.app.CreateObject("GirlSmiling");
    smile = &smiling.Add<Paint>();
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    ctrl = &level.Add<LevelController_1>();
    // Both references are set before the build ends, because the level makes the smiling picture
    // transparent at its start.
    ctrl->GirlPainting = Ref<Object>(&painting);
    ctrl->GirlSmiling = Ref<Object>(&smiling);
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~Level1Test() override { log::SetEcho(true); }
  test::TestApp t;
  Paint *paint, *smile;
  Flowchart* chart;
  LevelController_1* ctrl;
};

TEST_F(Level1Test, TheScarfCountsOnceAndOnlyWhileTheMomentIsOpen) {
  EXPECT_EQ(smile->colour.a, 0);  // she does not smile yet
  ctrl->OnHidenObjClicked();      // before the story opens the moment: nothing
  EXPECT_FALSE(ctrl->IsAlreadyBeClicked);
  ctrl->IsReadyBeClicked();
  GameController::instance().IsGamePaused = true;
  ctrl->OnHidenObjClicked();  // the options panel is open: ignored
  EXPECT_FALSE(ctrl->IsAlreadyBeClicked);
  GameController::instance().IsGamePaused = false;
  ctrl->OnHidenObjClicked();
  EXPECT_TRUE(ctrl->IsAlreadyBeClicked);
  // Long enough for the whole cross-fade, after which the two alphas have changed places.
  t.Seconds(1.1);
  EXPECT_NEAR(paint->colour.a, 0, 1e-3);
  EXPECT_NEAR(smile->colour.a, 1, 1e-3);
}

TEST_F(Level1Test, AnAnswerClosesTheMomentAndTheResultFollowsTheStory) {
  ctrl->IsReadyBeClicked();
  ctrl->OnMenuBeClicked();
  ctrl->OnHidenObjClicked();
  // The same wait as for a real fade, so one started by mistake would show here.
  t.Seconds(1.1);
  EXPECT_EQ(smile->colour.a, 0);  // no cross-fade after an answer

  auto& gc = GameController::instance();
  // Starts from true so that the copy of the story's false can be told from no copy at all.
  gc.IsChapter1_Success = true;
  chart->SetBooleanVariable("IsSuccess", false);
  ctrl->SaveDataFromGameControl();
  EXPECT_FALSE(gc.IsChapter1_Success);  // false overwrites an earlier true
}

TEST_F(Level1Test, GoingOnClearsThePause) {
  GameController::instance().IsGamePaused = true;
  ctrl->NextLevel();
  EXPECT_FALSE(GameController::instance().IsGamePaused);
}

}  // namespace
}  // namespace sg
