/*
 * Follows one moment through LevelController_5: IsReadyBeClicked opens it, the first
 * OnHidenObjClicked runs the story's Success block and starts the close-up, and OnMenuBeClicked
 * closes it so that a later touch does neither. The fixture builds the whole scene in its
 * constructor, so each test begins one frame after the controller was created. Results are read
 * from the animator's state, the paints, the story's variables and GameController.
 */
#include <gtest/gtest.h>

#include "chapter1_fixture.h"
#include "engine/animation/animator.h"
#include "engine/scene/content.h"
#include "levels/chapter1/level05_holding_hands.h"

namespace sg {
namespace {

class Level5Test : public test::LevelFixture {
 protected:
  Level5Test() {
    back = &Painted("HandBackGround");
    hand = &Painted("Hand");
    // Both pictures start switched off, so finding them active later proves that the touch
    // switched them on.
    Of(*back).SetActive(false);
    Of(*hand).SetActive(false);
    Object& boy = t.app.CreateObject("BoyHand");
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    boyHand = &boy.Add<Animator>();
    auto states = ParseYaml(
        "{Still: {length: 1, loop: true}, BoyHand: {length: 2, loop: true}, BoyHandStop: {length: "
        "1}}",
        "hand.yaml", nullptr);
    NullResolver r;
    boyHand->type().FindField("start")->set(*boyHand, Value("Still"), r);
    boyHand->type().FindField("states")->set(*boyHand, *states, r);
    t.app.EndBuild(&boy);
    // The boy's animator is finished in a build of its own before the controller that drives it is
    // added.
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    GiveStory(*chart, "var IsSucess = false\n" + BlocksThatReport({"Success", "EndBlock"}));
    ctrl = &level.Add<LevelController_5>();
    ctrl->HandBackGround = Ref<Object>(&Of(*back));
    ctrl->Hand = Ref<Object>(&Of(*hand));
    ctrl->Boy_Hand = Ref<Object>(&boy);
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  test::Paint *back, *hand;
  Animator* boyHand;
  Flowchart* chart;
  LevelController_5* ctrl;
};

TEST_F(Level5Test, EnteringTheWalkUnlocksTheRiverPath) {
  // Nothing is called first: being built and running one frame is enough to unlock slot 5, while
  // slot 6 waits for a saved success.
  EXPECT_TRUE(GameController::instance().Chapter1_AlbumState[5]);
  EXPECT_FALSE(GameController::instance().Chapter1_AlbumState[6]);
}

TEST_F(Level5Test, HisHandCreepsOnlyOnceTheMomentOpensAndOnlyTheFirstTouchCounts) {
  ctrl->OnHidenObjClicked();  // before the story opens the moment: nothing
  EXPECT_FALSE(ctrl->IsAlreadyBeClicked);
  EXPECT_NE(boyHand->state(), "BoyHand");
  ctrl->IsReadyBeClicked();
  EXPECT_EQ(boyHand->state(), "BoyHand");
  GameController::instance().IsGamePaused = true;  // the panel is open, and still it counts
  ctrl->OnHidenObjClicked();
  EXPECT_TRUE(Ran(*chart, "Success"));
  EXPECT_EQ(boyHand->state(), "BoyHandStop");
  // Wipes the mark of the first run, so that the check below can only see a second one.
  chart->SetBooleanVariable("SuccessRan", false);
  ctrl->OnHidenObjClicked();  // a second touch does nothing more
  EXPECT_FALSE(Ran(*chart, "Success"));
}

TEST_F(Level5Test, TheCloseUpFadesInSlidesAndTheClosingTalkStartsDuringTheSlide) {
  float start = Of(*hand).transform().position().x;
  ctrl->IsReadyBeClicked();
  ctrl->OnHidenObjClicked();
  EXPECT_TRUE(Of(*hand).activeSelf());
  EXPECT_TRUE(Of(*back).activeSelf());
  t.Seconds(1.1);
  EXPECT_NEAR(hand->colour.a, 1, 1e-3);
  EXPECT_NEAR(back->colour.a, 1, 1e-3);
  t.Seconds(3.8);  // 4.9 s after the touch
  EXPECT_FALSE(Ran(*chart, "EndBlock"));
  t.Seconds(0.2);
  EXPECT_TRUE(Ran(*chart, "EndBlock"));
  // At 5.1 s the slide is 1.6 s into its 4, so the hand has not yet covered its 2 units; the next
  // wait reaches 7.7 s, just past the end at 7.5.
  EXPECT_GT(Of(*hand).transform().position().x, start - 2);  // the slide runs on
  t.Seconds(2.6);  // it started 3.5 s after the touch and takes 4 s
  EXPECT_NEAR(Of(*hand).transform().position().x, start - 2, 1e-4);
}

TEST_F(Level5Test, AnAnswerClosesTheMomentAndTheResultFollowsTheStory) {
  ctrl->IsReadyBeClicked();
  ctrl->OnMenuBeClicked();
  ctrl->OnHidenObjClicked();
  EXPECT_FALSE(Ran(*chart, "Success"));
  EXPECT_FALSE(Of(*hand).activeSelf());

  auto& gc = GameController::instance();
  // Starts from true to show that saving without success writes false over an old result instead
  // of leaving it.
  gc.IsChapter5_HoldHand_Success = true;
  ctrl->SaveDataFromGameControl();  // "IsSucess" still false
  EXPECT_FALSE(gc.IsChapter5_HoldHand_Success);
  EXPECT_FALSE(gc.Chapter1_AlbumState[6]);
  chart->SetBooleanVariable("IsSucess", true);
  ctrl->SaveDataFromGameControl();
  EXPECT_TRUE(gc.IsChapter5_HoldHand_Success);
  EXPECT_TRUE(gc.Chapter1_AlbumState[6]);
}

}  // namespace
}  // namespace sg
