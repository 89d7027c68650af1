// Age ten, the console and the soup: fingers and keys on the console's buttons (what each hit
// raises and hands to the cat, the pause that only its first frame raises, the pad read last,
// the release), the buttons pressing in, his mother's visit that the first press starts once,
// the turn inside her five seconds or after she has left, and the end that waits for a turn to
// come back and records the game's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/install.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/chapter4_level_fixture.h"
#include "levels/chapter4/console_soup.h"
#include "levels/chapter4/platformer/simple_player.h"

namespace sg {
namespace {

// Where the console's buttons stand, straight ahead of the camera.
struct Place {
  const char* collider;
  glm::vec3 at;
};
// The constructor builds the colliders from this table and ScreenOf aims fingers with it, so
// moving a button here moves both. Neighbours in a row stand 1.5 apart and the boxes are 1 wide,
// so no press can land on two buttons.
const std::vector<Place> kButtons = {
    {"Button_left", {-3, -3, 0}}, {"Button_right", {-1.5f, -3, 0}},
    {"Button_a", {3, -3, 0}},     {"Button_b", {1.5f, -3, 0}},
    {"Button_pause", {3, -5, 0}}, {"Button_select", {1.5f, -5, 0}},
};

// Builds the whole level by hand: event hub listeners, button colliders, the cat's input, the talk
// bubbles and the drawings. Each test then drives it through simulated fingers, keys and frames.
class ConsoleSoupTest : public test::Chapter4LevelTest {
 protected:
  ConsoleSoupTest() : Chapter4LevelTest(false, {"TurnRight"}) {
    log::SetEcho(false);
    InstallAnimation(t.app);
    auto& gc = GameController::instance();
    // The GameController instance is shared, so results left by an earlier test are cleared before
    // the level starts.
    gc.IsLevel42Success = gc.IsLevel42GameSuccess = false;
    camera->transform().SetPosition({0, 0, -20});
    // Both listeners append to one list, so a test can check the order of the two events as well
    // as their number.
    for (const char* name : {"OnButton", "OnPause"})
      MyEventManager::StartListening(name,
                                     ListenHandler{Ref<Component>(hub->Get<MyEventManager>()), name,
                                                   [this, name] { heard.emplace_back(name); }});
    for (const Place& p : kButtons) {
      Object& o = t.app.CreateObject(p.collider);
      o.transform().SetPosition(p.at);
      o.Add<BoxCollider3D>().size = {1, 1, 0.2f};
    }
    // The cat's relay alone: what the console hands it is what is tested.
    input = &t.app.CreateObject("Cat").Add<SimplePlayerInput>();

    Object& obj = t.app.CreateObject("Level");
    level = &obj.Add<LevelCtrl4_2>();
    level->AllBlackUI = Ref<Object>(Group("AllBlack", 1));
    level->LeftTalkBubble = Ref<Object>(Bubble("MumCall"));
    level->RightTalkBubble = Ref<Object>(Bubble("MumNear"));
    level->MyTalkBubble = Ref<Object>(Bubble("Me"));
    level->playerinput = Ref<SimplePlayerInput>(input);
    level->Mother1 = Ref<Object>(&Drawing("Mother1"));
    level->Mother2 = Ref<Object>(&Drawing("Mother2"));
    Object& soup = t.app.CreateObject("Soup");
    Drawing("Full", &soup);
    // The bowl starts full. Drinking swaps which of the two drawings is active, and the tests look
    // them up by these names.
    Drawing("Empty", &soup).SetActive(false);
    level->Soup = Ref<Object>(&soup);
    Object& pad = t.app.CreateObject("Pad");
    pad.Add<Animator>();
    level->Button_Direction = Ref<Object>(&pad);
    // The models rest at z = 0.5, behind their colliders at z = 0. A pressed one is expected at
    // 0.65, further from the camera by 0.15.
    level->Button_A = Ref<Object>(&Model("A", {3, -3, 0.5f}));
    level->Button_B = Ref<Object>(&Model("B", {1.5f, -3, 0.5f}));
    level->Button_Start = Ref<Object>(&Model("Start", {3, -5, 0.5f}));
    level->Button_Select = Ref<Object>(&Model("Select", {1.5f, -5, 0.5f}));
    Frames(1);
  }

  Object& Drawing(const std::string& name, Object* parent = nullptr) {
    Object& o = t.app.CreateObject(name, parent);
    o.Add<Sprite>();
    return o;
  }
  Object& Model(const std::string& name, glm::vec3 at) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    return o;
  }

  // Frames as the host runs them: the frame, then the next frame's input begins.
  void Frames(int n) {
    // BeginFrame comes after the frame, so a press made between calls is new in the next frame
    // only and merely held in those that follow. Calling it first would wipe the press before the
    // level had read it.
    for (int i = 0; i < n; ++i) {
      t.app.Frame(1.0 / 60);
      t.input.BeginFrame();
    }
  }
  // The added half rounds to the nearest whole frame; plain truncation could lose one when a
  // product such as 0.6 * 60 falls just short of 36.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  // Projects the button's centre through the main camera, so the press goes through the same view
  // as the level's own picking. An unknown name marks the test as failed but does not stop it.
  glm::vec2 ScreenOf(const std::string& collider) {
    for (const Place& p : kButtons)
      if (p.collider == collider) return glm::vec2(Camera::main()->WorldToScreenPoint(p.at));
    ADD_FAILURE() << "no button " << collider;
    return {};
  }
  void Press(int finger, const std::string& collider) {
    t.input.PressFinger(finger, ScreenOf(collider));
  }
  void Release(int finger, const std::string& collider) {
    t.input.ReleaseFinger(finger, ScreenOf(collider));
  }
  // Past the opening: the console's buttons are read from 1.5 s.
  void Opened() { Seconds(1.6); }
  // The first press, then through her call and his answer (10 s, two lines of 3.8 s).
  void ToHerWindow() {
    // The press itself starts the visit. After two frames and 17.8 s, the clock stands about 0.23
    // s past the 17.6 s at which her five-second window opens.
    Press(0, "Button_b");
    Frames(1);
    Release(0, "Button_b");
    Frames(1);
    Seconds(10 + 2 * 3.8 + 0.2);
  }
  // Reads the text a bubble last received, whether or not the bubble is showing. A line therefore
  // stays readable here until another replaces it.
  std::string Said(Object* bubble) { return bubble->GetInChildren<UIText>(true)->text; }
  // Euler angles come back as 0 to 360, so a small turn to the left would read as, say, 350; this
  // gives -10 instead.
  float Yaw() {
    float y = Camera::main()->transform().localEulerAngles().y;
    return y > 180 ? y - 360 : y;
  }

  LevelCtrl4_2* level;
  SimplePlayerInput* input;
  std::vector<std::string> heard;
};

TEST(ConsoleHit, EachButtonNameSetsItsOwnPartAndRaisesOnButton) {
  test::TestApp t;
  log::SetEcho(false);
  // The hub exists before the first hit, because AddConsoleHit raises its events through the event
  // manager.
  t.app.CreateObject("Hub").Add<MyEventManager>();
  // The expected state after one hit on one collider. Note that Button_pause fills the field
  // called start.
  struct Case {
    const char* name;
    glm::vec2 direction;
    bool a, b, start, select;
  };
  for (const Case& c : {Case{"Button_left", {-1, 0}, false, false, false, false},
                        Case{"Button_right", {1, 0}, false, false, false, false},
                        Case{"Button_a", {0, 0}, true, false, false, false},
                        Case{"Button_b", {0, 0}, false, true, false, false},
                        Case{"Button_pause", {0, 0}, false, false, true, false},
                        Case{"Button_select", {0, 0}, false, false, false, true}}) {
    // A fresh value for each name, so that a flag set by an earlier button cannot pass for one set
    // by this button.
    ConsoleHits hits;
    EXPECT_TRUE(AddConsoleHit(hits, c.name, false)) << c.name;
    EXPECT_EQ(hits.direction, c.direction) << c.name;
    EXPECT_EQ(hits.a, c.a) << c.name;
    EXPECT_EQ(hits.b, c.b) << c.name;
    EXPECT_EQ(hits.start, c.start) << c.name;
    EXPECT_EQ(hits.select, c.select) << c.name;
    EXPECT_TRUE(hits.any);
  }
  ConsoleHits none;
  // The last argument is true here, as for a new press, and a collider that is no button is still
  // refused.
  EXPECT_FALSE(AddConsoleHit(none, "Screen", true));
  EXPECT_FALSE(none.any) << "another collider presses nothing";
  log::SetEcho(true);
}

TEST_F(ConsoleSoupTest, NothingIsReadDuringTheOpening) {
  EXPECT_EQ(GameController::instance().Chapter4_MaxLevel, 2);
  Press(0, "Button_a");
  Seconds(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(level->IsButtonPressed) << "a press in the opening does not start her visit";
  // The finger went down once and was never lifted. With 97 frames run since then, about 1.62 s,
  // the clock has passed the 1.5 s at which reading begins.
  Seconds(0.6);
  EXPECT_FALSE(heard.empty()) << "held on, the finger counts once the buttons are read";
  EXPECT_TRUE(level->IsButtonPressed);
}

TEST_F(ConsoleSoupTest, HoldingRaisesOnButtonEachFrameAndThePauseOnlyInItsFirst) {
  Opened();
  Press(0, "Button_pause");
  Frames(3);
  // OnPause comes before the OnButton of the same frame, and the two later frames add only
  // OnButton.
  EXPECT_EQ(heard, (std::vector<std::string>{"OnPause", "OnButton", "OnButton", "OnButton"}));
  EXPECT_TRUE(level->IsButtonStart);
  EXPECT_FLOAT_EQ(level->Button_Start->transform().position().z, 0.65f) << "pressed in";
  Release(0, "Button_pause");
  Frames(1);
  EXPECT_FALSE(level->IsButtonStart);
  EXPECT_FLOAT_EQ(level->Button_Start->transform().position().z, 0.5f);
}

TEST_F(ConsoleSoupTest, OnceTheGameHasEndedTheButtonsStayAsTheyWereLastRead) {
  Opened();
  Press(0, "Button_a");
  Frames(1);
  // The game ends while the button is down and the finger lifts a frame later, so the lift falls
  // after reading has stopped and nothing resets the flag or the model.
  MyEventManager::TriggerEvent("GameOver");
  Frames(1);
  Release(0, "Button_a");
  Frames(2);
  EXPECT_TRUE(level->IsButtonA);
  EXPECT_FLOAT_EQ(level->Button_A->transform().position().z, 0.65f) << "still pressed in";
}

TEST_F(ConsoleSoupTest, ThePadReadLastWinsAndLiftingEveryFingerReleasesTheCat) {
  Opened();
  Press(0, "Button_left");
  Press(1, "Button_right");
  Press(2, "Button_a");
  Frames(1);
  // The later pad button replaces the earlier one. Were the two added, left (-1, 0) and right (1,
  // 0) would cancel to zero.
  EXPECT_EQ(level->ButtonDirection, glm::vec2(1, 0));
  EXPECT_EQ(input->direction, glm::vec2(1, 0));
  EXPECT_TRUE(input->IsJumpButtonOn);
  // The left finger has been down all along, so its direction returns at once: the hits are
  // gathered anew each frame rather than kept from the first press.
  Release(1, "Button_right");
  Frames(1);
  EXPECT_EQ(input->direction, glm::vec2(-1, 0));
  Release(0, "Button_left");
  Release(2, "Button_a");
  Frames(1);
  EXPECT_EQ(input->direction, glm::vec2(0, 0));
  EXPECT_FALSE(input->IsJumpButtonOn) << "released in the same frame";
}

TEST_F(ConsoleSoupTest, AKeyIsAFingerOnItsButton) {
  Opened();
  t.input.KeyDown("return");
  Frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"OnPause", "OnButton", "OnButton"}));
  // One key goes up and two go down before the same frame, so releases and new presses must be
  // handled together.
  t.input.KeyUp("return");
  t.input.KeyDown("right");
  t.input.KeyDown("z");
  Frames(1);
  EXPECT_EQ(input->direction, glm::vec2(1, 0));
  EXPECT_TRUE(level->IsButtonA);
  t.input.KeyUp("right");
  t.input.KeyUp("z");
  Frames(1);
  EXPECT_EQ(input->direction, glm::vec2(0, 0));
  // A quick tap, down and up before the frame reads it, still presses the button.
  heard.clear();
  // Return and p both stand for the pause button. Both edges fall between two frames here, so a
  // check of keys held at frame time would miss the tap.
  t.input.KeyDown("p");
  t.input.KeyUp("p");
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"OnPause", "OnButton"}));
}

TEST_F(ConsoleSoupTest, TurningInHerFiveSecondsThanksHerAndSheDoesNotLeaveTheBowl) {
  Opened();
  Press(0, "Button_b");
  Frames(1);
  Release(0, "Button_b");
  Frames(1);
  // Her visit starts once, however many presses follow.
  for (int i = 0; i < 3; ++i) {
    Press(0, "Button_a");
    Frames(1);
    Release(0, "Button_a");
    Frames(1);
  }
  // The presses so far took eight frames, so this reaches about 10.4 s after the first one,
  // shortly after her call appears at 10 s.
  Seconds(10 + 0.3);
  EXPECT_EQ(Said(level->LeftTalkBubble.get()), "儿子，先别玩了，来喝汤");
  EXPECT_FALSE(level->IsCanTurn) << "no turn before he has answered";
  // Brings the clock to about 17.8 s, just past the end of his answer at 10 + 2 * 3.8 = 17.6 s,
  // when the turn is first offered.
  Seconds(2 * 3.8 - 0.3 + 0.1);
  EXPECT_EQ(Said(level->MyTalkBubble.get()), "知道了，妈...");
  ASSERT_TRUE(level->IsCanTurn);
  EXPECT_TRUE(level->TurnRightButton->activeSelf());
  level->OnButtonTurn();
  // The camera turns 56.58 degrees at 30 degrees a second, which takes 1.886 s; the 0.2 s is
  // slack.
  Seconds(56.58 / 30 + 0.2);
  EXPECT_NEAR(Yaw(), 56.58f, 1e-3);
  EXPECT_EQ(Said(level->MyTalkBubble.get()), "谢谢妈");
  Seconds(3.8 + 1 + 0.5);
  EXPECT_EQ(Said(level->RightTalkBubble.get()), "乖，趁热喝吧");
  EXPECT_TRUE(level->Mother2->activeSelf()) << "she stays while he drinks";
  EXPECT_EQ(level->Mother1->Get<Sprite>()->color.a, 0) << "faded into her second view";
  Seconds(3.3 + 2.5);
  EXPECT_TRUE(level->Soup->Find("Empty")->activeSelf()) << "drunk";
  EXPECT_FALSE(level->Soup->Find("Full")->activeSelf());
  // The remaining pause, then the turn back at the same speed. Control by tilt returns only after
  // it, together with the recorded success.
  Seconds(1.5 + 56.58 / 30 + 0.2);
  EXPECT_TRUE(level->IsMoveByGyro);
  EXPECT_TRUE(GameController::instance().IsLevel42Success);
  EXPECT_FALSE(level->IsCanTurn) << "not offered again";
  EXPECT_FALSE(level->TurnRightButton->activeSelf());
  // About 17 s have passed since the window opened, far beyond its five seconds, so the absent
  // line shows that turning in time replaced her departure.
  EXPECT_NE(Said(level->LeftTalkBubble.get()), "我放这了啊，记得喝呀。");
  EXPECT_TRUE(level->Mother2->activeSelf()) << "the visit ended without her leaving";
}

TEST_F(ConsoleSoupTest, AfterHerWindowSheLeavesTheBowlAndTurningThenShowsOnlyTheSoup) {
  Opened();
  ToHerWindow();
  // ToHerWindow ends 0.23 s into the window, so five more seconds land just past its close, while
  // her parting line is still showing.
  Seconds(5);
  EXPECT_FALSE(level->IsMotherHere);
  EXPECT_FALSE(level->Mother1->activeSelf());
  EXPECT_FALSE(level->Mother2->activeSelf());
  EXPECT_TRUE(level->Soup->activeSelf());
  EXPECT_FALSE(level->IsCanTurn) << "no turn while she says it";
  EXPECT_EQ(Said(level->LeftTalkBubble.get()), "我放这了啊，记得喝呀。");
  Seconds(3.8);
  ASSERT_TRUE(level->IsCanTurn) << "offered again once she has gone";
  // By tilting: the yaw sum itself must pass 60, with no base taken.
  t.input.SetGyro(true, {0, -1, 0});
  // The sum grows by the rate once a frame, so 61 frames at 1 give 61, just over the 60 needed.
  // Sixty frames would only reach it.
  Frames(61);
  t.input.SetGyro(true, {0, 0, 0});
  ASSERT_TRUE(level->IsTurned);
  Seconds(56.58 / 30 + 0.2);
  EXPECT_EQ(Said(level->MyTalkBubble.get()), "知道了，妈...") << "no thanks to an empty room";
  // With nobody to thank, the stay is shorter: no lines are spoken, only the pauses, the soup and
  // the turn back.
  Seconds(1 + 4 + 56.58 / 30 + 0.3);
  EXPECT_TRUE(GameController::instance().IsLevel42Success);
  EXPECT_TRUE(level->Soup->Find("Empty")->activeSelf());
}

TEST_F(ConsoleSoupTest, NeverTurningLeavesTheTurnUnrecorded) {
  Opened();
  ToHerWindow();
  Seconds(5 + 3.8 + 1);
  MyEventManager::TriggerEvent("GameClear");
  Seconds(3.8 + 2 + 1 + 0.2);
  EXPECT_EQ(Said(level->MyTalkBubble.get()), "总算打通了...");
  // Turning to the soup and winning the game are recorded in separate flags, so a cleared game
  // leaves the first one false.
  EXPECT_FALSE(GameController::instance().IsLevel42Success);
  EXPECT_TRUE(GameController::instance().IsLevel42GameSuccess);
  // Comparing the whole list also shows that the next scene was asked for exactly once.
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-3"});
}

TEST_F(ConsoleSoupTest, TheGameEndingWhileHeIsTurnedWaitsForHisEyesToComeBack) {
  Opened();
  ToHerWindow();
  level->OnButtonTurn();
  // The turn takes 1.886 s, so after three seconds he is fully turned and the lines with her are
  // under way.
  Seconds(3);  // facing her
  MyEventManager::TriggerEvent("GameOver");
  Frames(2);
  EXPECT_FALSE(level->IsCanTouch);
  Press(0, "Button_a");
  Frames(1);
  EXPECT_FALSE(level->IsButtonA) << "the console is put away";
  Release(0, "Button_a");
  // This check falls about 12.7 s after the turn began. The look lasts 1.886 + 3.8 + 1 + 3.8 + 4 +
  // 1.886, or about 16.4 s, so the ending must still be held back.
  Seconds(3.8 + 1 + 3.8 + 4 - 3);
  EXPECT_NE(Said(level->MyTalkBubble.get()), "垃圾游戏...") << "not while still turned";
  // Now about 16.7 s in, just after the camera is back, the delayed ending speaks its first line.
  Seconds(4);
  EXPECT_EQ(Said(level->MyTalkBubble.get()), "垃圾游戏...");
  Seconds(3.8 + 3.2);
  // The lost game does not undo the turn: the visit counts although the game's own result stays
  // false.
  EXPECT_TRUE(GameController::instance().IsLevel42Success);
  EXPECT_FALSE(GameController::instance().IsLevel42GameSuccess) << "a lost game";
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-3"});
}

}  // namespace
}  // namespace sg
