// The chapter's opening: her talk moved on by his swaps, her phone picked up, the call ended by
// either button, the messages, and the lock that leads to the evening.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/story/dialog_input.h"
#include "engine/story/flowchart.h"
#include "engine/story/say_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter3/match_three_board.h"
#include "levels/chapter3/phone_call_opening.h"
#include "levels/chapter3/phone_move_in_circle.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

// Fixture that wires the level by hand: plain objects stand in for the scene, the controller's
// references are set between BeginBuild and EndBuild, and a short story replaces the real one.
// Tests then drive the controller through raised events and elapsed frames.
class OpeningTest : public ::testing::Test {
 protected:
  OpeningTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    Object& sayObj = t.app.CreateObject("SayDialog");
    say = &sayObj.Add<SayDialog>();
    // With no typing delay a line is whole at once, so tests can compare the text one frame after
    // an event.
    say->TypingSpeed = 0;
    input = &sayObj.Add<DialogInput>();
    board = &t.app.CreateObject("Board").Add<DuiDuiPeng>();
    small = &t.app.CreateObject("Small").Add<PhoneMoveInCircle>();
    Object& big = t.app.CreateObject("Big");
    big.transform().SetPosition({0, -20, 0});
    t.app.CreateObject("Ip7Pos");
    t.app.CreateObject("Down").transform().SetPosition({0, -10.8f, -10});
    for (const char* n : {"Cover", "Yes", "No", "Name", "CallIn", "CallEnd", "M1", "M2", "M3"})
      t.app.CreateObject(n).Add<test::Paint>();
    // The end-of-call picture starts hidden, so finding it active later shows that a button ended
    // the call.
    t.app.Find("CallEnd")->SetActive(false);

    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    // Talk1 has two lines and then calls TalkDone, so it takes three swaps: one for each line and
    // a third to finish. Talk4 sets its variables first, then waits 60 seconds, longer than the
    // tests run on, so the story is still inside that block when they look.
    StoryParse parse = ParseStory(
        "var IsAsked = false\nvar Talk4Ran = false\n"
        "== Talk1\n[a] she: 一 | One\n[b] she: 二 | Two\ncall TalkDone\n"
        "== Talk2\ncall TalkDone\n== Talk3\ncall TalkDone\n"
        "== Talk4\nset Talk4Ran = true\nset IsAsked = true\nwait 60s\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_31>();
    ctrl->duiDuiPengControl = Ref<DuiDuiPeng>(board);
    ctrl->allBlack = Ref<Object>(t.app.Find("Cover"));
    ctrl->Iphone7Big = Ref<Object>(&big);
    ctrl->Iphone7Small = Ref<Object>(&small->object());
    ctrl->Ip7Pos = Ref<Object>(t.app.Find("Ip7Pos"));
    ctrl->CamDownPos = Ref<Object>(t.app.Find("Down"));
    ctrl->YesButton = Ref<Object>(t.app.Find("Yes"));
    ctrl->NoButton = Ref<Object>(t.app.Find("No"));
    ctrl->Name = Ref<Object>(t.app.Find("Name"));
    ctrl->CallIn = Ref<Object>(t.app.Find("CallIn"));
    ctrl->CallEnd = Ref<Object>(t.app.Find("CallEnd"));
    ctrl->Message1 = Ref<Object>(t.app.Find("M1"));
    ctrl->Message2 = Ref<Object>(t.app.Find("M2"));
    ctrl->Message3 = Ref<Object>(t.app.Find("M3"));
    t.app.EndBuild(&level);
    t.Frames(1);
    // One test expects this flag to become true and another expects it to stay false, so each
    // starts from false.
    GameController::instance().IsLevel31Asked = false;
    // Scenes asked for are noted; none is built, so the scene stays.
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      asked.emplace_back(name);
      return false;
    });
  }
  ~OpeningTest() override { log::SetEcho(true); }

  // Counts at 60 frames a second and drops any part of a frame: 10.5 seconds is 630 frames.
  void Run(double seconds) { t.Frames(int(seconds * 60)); }
  glm::vec4 ColourOf(const char* name) { return t.app.Find(name)->Get<test::Paint>()->colour; }
  static void Raise(const char* event) { MyEventManager::TriggerEvent(event); }
  // Through the game and her talk, the ring, and the phone picked up: the call screen is up.
  void ToTheCall() {
    ctrl->OnForeSayDone();
    // Two swaps show the two lines of Talk1 and the third ends it.
    for (int line = 0; line < 3; ++line) {
      Raise("BlockClicked");
      t.Frames(1);
    }
    // The game runs on for ten seconds after the talk; the extra half second carries the level
    // past that point into the buzzing.
    Run(10.5);
    Raise("HiddenButton");
    EXPECT_FALSE(ctrl->IsHiddenButtonPressed) << "while only the cushion buzzes";
    Run(2.5);
    // Only this touch picks the phone up; the wait after it lets the call screen arrive, which is
    // when the lock starts to count.
    Raise("Iphone7s_small");
    Run(2.5);
  }

  test::TestApp t;
  SayDialog* say;
  DialogInput* input;
  DuiDuiPeng* board;
  PhoneMoveInCircle* small;
  Flowchart* chart;
  LevelController_31* ctrl;
  std::vector<std::string> asked;  // the scenes the level tried to load
};

TEST_F(OpeningTest, HerTalkMovesALineForEachSwapAndTheGameStopsTenSecondsAfter) {
  ctrl->OnForeSayDone();
  t.Frames(2);
  EXPECT_TRUE(board->IsGaming);
  EXPECT_EQ(input->clickMode(), ClickMode::NoTap);
  EXPECT_FALSE(input->Tap()) << "a tap on the dialog does nothing while he plays";
  EXPECT_EQ(say->text(), "") << "her talk waits for his first swap";
  Raise("BlockClicked");
  t.Frames(1);
  EXPECT_EQ(say->text(), "一");
  Raise("BlockClicked");
  t.Frames(1);
  EXPECT_EQ(say->text(), "二");
  Raise("BlockClicked");
  t.Frames(1);
  EXPECT_EQ(input->clickMode(), ClickMode::TapDialog);
  // The two waits bracket the ten seconds: still playing at 9.5, stopped by 10.5.
  Run(9.5);
  EXPECT_TRUE(board->IsGaming);
  Run(1);
  EXPECT_FALSE(board->IsGaming);
  EXPECT_TRUE(small->IsMoving) << "her phone buzzes";
}

class CallButtonTest : public OpeningTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CallButtonTest, EitherButtonEndsTheCallAndTheMessagesFollow) {
  ToTheCall();
  EXPECT_FALSE(small->IsMoving);
  EXPECT_TRUE(ctrl->IsCanPressHiddenButton);
  Raise(GetParam());
  t.Frames(2);
  EXPECT_FALSE(ctrl->IsCanPressHiddenButton);
  EXPECT_TRUE(t.app.Find("CallEnd")->activeSelf());
  EXPECT_FALSE(t.app.Find("Yes")->activeSelf());
  Raise("HiddenButton");  // the call is over: the lock counts no more
  EXPECT_FALSE(ctrl->IsHiddenButtonPressed);
  Run(5);
  EXPECT_TRUE(ctrl->IsWaitingMeassage && ctrl->IsWaitingPowerOff);
  // Both waiting flags must be up before this, since the level then listens for either a message
  // or the power button.
  Raise("Message_3");
  Run(9);
  EXPECT_FALSE(t.app.Find("M1")->activeSelf()) << "the opened message leaves the list";
  EXPECT_TRUE(chart->GetBooleanVariable("Talk4Ran"));
  EXPECT_TRUE(asked.empty()) << "the story, not the controller, leaves for the day";
  // Talk4 has set IsAsked by now, and the save carries the answer into the game controller, where
  // the flag was false at set-up.
  ctrl->SaveDataFromGameControl();
  EXPECT_TRUE(GameController::instance().IsLevel31Asked);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CallButtonTest, ::testing::Values("YesButton", "NoButton"));

TEST_F(OpeningTest, TheLockCountsOnlyWhileTheCallRingsAndLeadsToTheEvening) {
  // Raised too early, the press must be dropped, not remembered for when the call screen comes up.
  Raise("HiddenButton");
  EXPECT_FALSE(ctrl->IsHiddenButtonPressed) << "before the call screen is up";
  ToTheCall();
  Raise("HiddenButton");
  EXPECT_TRUE(ctrl->IsHiddenButtonPressed);
  t.Frames(2);
  EXPECT_EQ(ColourOf("Cover"), glm::vec4(0, 0, 0, 1)) << "the screen goes dark at once";
  EXPECT_FALSE(t.app.Find("Name")->activeSelf());
  // The evening is asked for about four seconds after the press: not yet at 3.8, done by 4.2.
  Run(3.8);
  EXPECT_TRUE(asked.empty());
  Run(0.4);
  // Comparing the whole list also proves that the scene is asked for just once.
  EXPECT_EQ(asked, std::vector<std::string>{"level3-Dinner_True"});
  EXPECT_FALSE(chart->GetBooleanVariable("Talk4Ran")) << "the morning's talk never goes on";
  EXPECT_FALSE(GameController::instance().IsLevel31Asked);
}

TEST_F(OpeningTest, PoweredOffTheScreenGoesDarkAndWinsOverAMessageInTheSameFrame) {
  ToTheCall();
  Raise("NoButton");
  Run(5.5);
  // No frame runs between the two events, so the level finds both at its next update; the message
  // comes first, yet powering off must win.
  Raise("Message_2");
  Raise("PowerOff");
  Run(1);
  EXPECT_FALSE(t.app.Find("M1")->activeSelf()) << "the messages go with the screen";
  EXPECT_TRUE(t.app.Find("Cover")->activeSelf());
}

TEST_F(OpeningTest, GoodEndOnlySaysItHasNowhereToGo) {
  // The count is cleared first so that errors logged during set-up are not taken for this one.
  log::ResetErrorCount();
  ctrl->GoodEnd();
  EXPECT_EQ(log::ErrorCount(), 1);
  t.Frames(1);
  EXPECT_TRUE(asked.empty());
}

TEST(PhoneMoveInCircle, HopsOnTheCircleAndAZeroDirectionIsTheCentre) {
  glm::vec3 c(1, 2, 0);
  // A zero direction has no length to divide by; an exact match with the centre rules out a NaN
  // result.
  EXPECT_EQ(PhoneMoveInCircle::PointOnCircle(c, {0, 0}), c);
  glm::vec3 p = PhoneMoveInCircle::PointOnCircle(c, {3, -4});
  EXPECT_NEAR(glm::distance(p, c), PhoneMoveInCircle::radius, 1e-6);
  // The direction (3, -4) has length 5, so its x share is 0.6; an offset of 0.06 means a radius of
  // 0.1.
  EXPECT_NEAR(p.x - c.x, 0.06f, 1e-6);
}

}  // namespace
}  // namespace sg
