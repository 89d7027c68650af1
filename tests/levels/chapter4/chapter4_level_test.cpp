// The chapter-4 level every scene builds on: the look-around's clamps, the turn that must land
// exactly on its view at any frame rate, the turn button's gate, the return, the fades at their
// edges, the option panel and a talk bubble's timing; and the entry screen's two paths.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/chapter4_level.h"
#include "levels/chapter4/entry_screen.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

// The cases fix the arithmetic: the pitch sum is divided by 15 and held within 3 degrees, the yaw
// sum by 6 and held within 5. A yaw of 12 and a pitch of 30 give {2, 2}; 500 and -900 give {-3,
// 5}. The result carries pitch first, the reverse of the argument order.
TEST(LookAngles, FollowTheSumsAndHoldAtTheirThresholds) {
  struct Case {
    float yaw, pitch;
    glm::vec2 expected;  // pitch, yaw
  } cases[] = {
      {0, 0, {0, 0}},          {12, 30, {2, 2}},     {30, 45, {3, 5}},  {30.001f, 0, {0, 5}},
      {-30.5f, -45, {-3, -5}}, {500, -900, {-3, 5}}, {-6, 15, {1, -1}},
  };
  for (const Case& c : cases) {
    glm::vec2 got = LookAngles(c.yaw, c.pitch, LookNumbers{});
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.yaw << ", " << c.pitch;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.yaw << ", " << c.pitch;
  }
}

// A step of 90 overshoots the 65 degrees between the two, so the target itself must come back,
// compared without tolerance. A step of 30 stops part way, at 30 degrees.
TEST(RotateTowards, LandsOnTheTargetItselfAndTakesTheShortWay) {
  glm::quat to(glm::radians(glm::vec3(0, 65, 0)));
  EXPECT_EQ(RotateTowards(glm::quat(1, 0, 0, 0), to, 90), to);
  // A quaternion and its negation are one rotation, so the distance is nil and even a step of 0
  // must return the target's own components.
  EXPECT_EQ(RotateTowards(-to, to, 0), to) << "the same rotation, written negated";
  glm::quat half = RotateTowards(glm::quat(1, 0, 0, 0), to, 30);
  EXPECT_NEAR(glm::degrees(glm::angle(half)), 30, 1e-3);
  EXPECT_EQ(RotateTowards(glm::quat(1, 0, 0, 0), to, 0), glm::quat(1, 0, 0, 0));
}

// A level with a second view: it notes where the camera stood when it arrived.
struct TurningLevel : Chapter4Level {
  int turnsBegun = 0, facings = 0, backs = 0;
  glm::quat facedAt{1, 0, 0, 0};
  void OnTurnBegins() override { ++turnsBegun; }
  // The rotation is read before the first wait, so facedAt holds the very frame of arrival. The
  // half second that follows is the time spent facing the second view before the return.
  Routine Facing() override {
    ++facings;
    facedAt = Camera::main()->transform().rotation();
    co_await Wait(0.5);
  }
  void OnTurnedBack() override { ++backs; }
  using Chapter4Level::SetCanTurn;
};

class LevelTest : public ::testing::Test {
 protected:
  // Builds the smallest scene the level runs in. The references are all assigned before the one
  // frame at the end, so the level first runs with its canvases in place.
  explicit LevelTest(bool gyro = false) {
    log::SetEcho(false);
    // Set before the level is added, because the level chooses between sensor and buttons from it.
    // GameController is a singleton, so the destructor has to put the flag back for later tests.
    GameController::instance().isGyro = gyro;
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.Add<Camera>().orthographic = false;
    t.app.CreateObject("Hub").Add<MyEventManager>();
    black = &t.app.CreateObject("AllBlack").Add<CanvasGroup>();
    card = &t.app.CreateObject("TextUI").Add<CanvasGroup>();
    Object& bubble = t.app.CreateObject("Bubble");
    bubble.Add<CanvasGroup>().alpha = 0;
    t.app.CreateObject("Text", &bubble).Add<UIText>();
    Object& turn = t.app.CreateObject("TurnCanvas");
    // Both turn buttons start hidden, so an active one later in a test was shown by the level or
    // by the test itself.
    t.app.CreateObject("TurnUp", &turn).SetActive(false);
    t.app.CreateObject("TurnRight", &turn).SetActive(false);
    panel = &t.app.CreateObject("Options");
    panel->SetActive(false);
    Object& obj = t.app.CreateObject("Level");
    level = &obj.Add<TurningLevel>();
    level->AllBlackUI = Ref<Object>(&black->object());
    level->TextUI = Ref<Object>(&card->object());
    level->OptionUi = Ref<Object>(panel);
    // Scene requests are only noted: the builder records the name and returns false without
    // building anything, and tests compare the names in asked.
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      asked.emplace_back(name);
      return false;
    });
    t.Frames(1);
  }
  ~LevelTest() override {
    GameController::instance().isGyro = false;
    log::SetEcho(true);
  }
  glm::quat CameraRotation() { return Camera::main()->transform().rotation(); }
  Object* TurnRight() { return t.app.Find("TurnCanvas/TurnRight"); }
  // Past the opening: the black lifted, the look-around on.
  void Opened() { t.Seconds(3.1); }

  // Owns the application in which the objects behind the raw pointers below are created, so those
  // pointers are good only while it lives.
  test::TestApp t;
  CanvasGroup *black, *card;
  Object* panel;
  TurningLevel* level;
  std::vector<std::string> asked;
};

// The checkpoints are cumulative: at 1.2 s the black is gone but looking around is still off, at
// 1.6 s it is on with the card fully shown, and at 4.2 s the card has faded.
TEST_F(LevelTest, OpensFromBlackThenLooksAroundThenTakesTheCardAway) {
  EXPECT_TRUE(t.host.orientation() == Orientation::Portrait);
  EXPECT_FALSE(level->IsMoveByGyro);
  t.Seconds(1.2);
  EXPECT_EQ(black->alpha, 0) << "the black lifts in a second";
  EXPECT_FALSE(level->IsMoveByGyro);
  t.Seconds(0.4);
  EXPECT_TRUE(level->IsMoveByGyro);
  EXPECT_EQ(card->alpha, 1);
  t.Seconds(2.6);
  EXPECT_EQ(card->alpha, 0);
}

TEST_F(LevelTest, TheGyroscopeTurnsOnlyBeyondSixtyAboveItsBase) {
  Opened();
  // This field is the yaw sum, despite its X: it is fed by the sensor's y rate. The 20 is in place
  // before SetCanTurn, which takes it as the base the sixty degrees are counted from.
  level->mGyroRotationX = 20;
  level->SetCanTurn(true);
  EXPECT_TRUE(TurnRight()->activeSelf()) << "no gyroscope: the button shows";
  t.input.SetGyro(true, {0, -10, 0});  // each frame adds 10 to the yaw sum
  t.Frames(6);
  t.input.SetGyro(true, {0, 0, 0});
  // A further frame with the sensor at rest lets the level judge the finished sum: 20 + 6 * 10 =
  // 80, which is exactly 60 above the base and must not turn.
  t.Frames(1);
  EXPECT_FLOAT_EQ(level->mGyroRotationX, 80);
  EXPECT_EQ(level->turnsBegun, 0) << "exactly sixty above the base";
  EXPECT_TRUE(level->IsMoveByGyro);
  // Half a degree more brings the sum to 80.5, past the threshold, and this one frame has to begin
  // the turn and switch the look-around off.
  t.input.SetGyro(true, {0, -0.5f, 0});
  t.Frames(1);
  t.input.SetGyro(true, {0, 0, 0});
  EXPECT_EQ(level->turnsBegun, 1);
  EXPECT_FALSE(level->IsMoveByGyro);
}

TEST_F(LevelTest, TheButtonTurnsOnlyWhileTurningIsAllowed) {
  Opened();
  // Shown by hand, since turning is not yet allowed. The press that follows would hide it if it
  // were accepted.
  TurnRight()->SetActive(true);
  MyEventManager::TriggerEvent("TurnRight");
  t.Frames(2);
  EXPECT_EQ(level->turnsBegun, 0);
  EXPECT_TRUE(TurnRight()->activeSelf()) << "an early press leaves the buttons be";
  level->SetCanTurn(true);
  MyEventManager::TriggerEvent("TurnRight");
  // Checked before any frame runs: an accepted press hides the button inside the event itself,
  // while the turn begins by the next frame.
  EXPECT_FALSE(TurnRight()->activeSelf());
  t.Frames(1);
  EXPECT_EQ(level->turnsBegun, 1);
}

// Yaw and pitch are treated differently on the return: the yaw sum and its base go back to 0, the
// pitch sum of 12 is kept.
TEST_F(LevelTest, AfterTheReturnTheYawStartsOverAndThePitchStays) {
  Opened();
  level->mGyroRotationY = 12;
  level->mGyroRotationX = 25;
  level->SetCanTurn(true);
  MyEventManager::TriggerEvent("TurnRight");
  // 65 degrees at 30 a second take about 2.17 s each way. The extra second covers the half-second
  // wait in Facing and leaves some margin.
  t.Seconds(65.0 / 30 * 2 + 1);
  ASSERT_EQ(level->backs, 1);
  EXPECT_TRUE(level->IsMoveByGyro);
  // With the yaw at 0 the camera's whole rotation is the pitch, 12 / 15 = 0.8 degrees, so the
  // angle alone is enough to check.
  EXPECT_NEAR(glm::degrees(glm::angle(CameraRotation())), 12.0 / 15, 1e-3)
      << "looking around again from the pitch it kept";
  EXPECT_TRUE(level->IsCanTurn) << "the level may let him turn again";
  EXPECT_TRUE(TurnRight()->activeSelf());
  EXPECT_EQ(level->mGyroRotationX, 0);
  EXPECT_EQ(level->mGyroRotationX_TurnBase, 0);
  EXPECT_EQ(level->mGyroRotationY, 12);
}

// Frame times the turn must land exactly through: steady rates, a stutter of empty frames and
// long ones, and frames too short for the step to close an ordinary rounding remainder.
class TurnFrames : public LevelTest, public ::testing::WithParamInterface<std::vector<double>> {};

TEST_P(TurnFrames, TheTurnArrivesExactlyOnItsTarget) {
  Opened();
  level->SetCanTurn(true);
  MyEventManager::TriggerEvent("TurnRight");
  const std::vector<double>& pattern = GetParam();
  // The frame count is only a guard against a turn that does not arrive. The loop stops at the
  // first Facing, which is also where facedAt is taken.
  for (int i = 0; i < 200000 && level->facings == 0; ++i) {
    // The frame is driven by hand because each one needs its own length from the pattern,
    // including lengths of zero.
    t.input.BeginFrame();
    t.app.Frame(pattern[size_t(i) % pattern.size()]);
  }
  ASSERT_EQ(level->facings, 1);
  // Compared exactly, so a turn that merely comes close fails. This depends on the last step
  // returning the target itself, as RotateTowards does.
  EXPECT_EQ(level->facedAt, glm::quat(glm::radians(glm::vec3(0, 65, 0))));
}

// At 30 degrees a second, a frame of 0.3 s moves 9 degrees, one of 3e-5 s only 0.0009, and an
// empty one nothing at all.
INSTANTIATE_TEST_SUITE_P(FrameTimes, TurnFrames,
                         ::testing::Values(std::vector<double>{1.0 / 60},
                                           std::vector<double>{1.0 / 30},
                                           std::vector<double>{0, 0.3, 1.0 / 7, 0},
                                           std::vector<double>{1e-4, 1.0 / 144, 3e-5}));

TEST_F(LevelTest, FadesEndAtOnceOnTheirTargetAndStepWholeWithNoTime) {
  Opened();
  // Already there: over before the frame.
  level->StartRoutine(level->AllBlackFadeTo(0, 1));
  // No frame has run since StartRoutine, so the routine must do its first stretch inside that
  // call. The next fade relies on the same.
  EXPECT_EQ(black->alpha, 0);
  // No time: the whole way in one step, even in a frame where no time passes.
  level->StartRoutine(level->AllBlackFadeTo(1, 0));
  EXPECT_EQ(black->alpha, 1);
  level->StartRoutine(level->AllBlackFadeTo(0.5f, 0));
  t.input.BeginFrame();
  // A frame of zero length: a fade that worked only from elapsed time would not have moved at all.
  t.app.Frame(0);
  EXPECT_EQ(black->alpha, 0.5f);
}

// A music fade ends on its target even where the last step's sum falls just short of it in
// floats (1 down to 0.1 does): a fade waiting for equality would never end.
TEST_F(LevelTest, AMusicFadeEndsOnItsTarget) {
  AudioSource& music = t.app.CreateObject("Music").Add<AudioSource>();
  music.volume = 1;
  bool ended = false;
  // The pointers are passed as parameters, not captured. A coroutine copies its parameters into
  // its own frame, whereas captures would die with this temporary lambda at the end of the
  // statement, while the fade is still running.
  level->StartRoutine([](Chapter4Level* l, AudioSource* m, bool* e) -> Routine {
    co_await l->FadeMusic(m, 0.1f, 0.7f);
    *e = true;
  }(level, &music, &ended));
  t.Seconds(1);
  EXPECT_TRUE(ended);
  // Exact equality again: the fade has to assign its target at the end instead of leaving the
  // accumulated sum.
  EXPECT_EQ(music.volume, 0.1f);
}

// Each event is sent twice to show that neither one toggles: a second OptionButton keeps the panel
// open and the game paused, and a second close leaves it closed and the game running.
TEST_F(LevelTest, TheOptionPanelOpensAndClosesOnceEach) {
  MyEventManager::TriggerEvent("OptionButton");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(level->IsGaming);
  MyEventManager::TriggerEvent("OptionButton");
  EXPECT_FALSE(level->IsGaming);
  MyEventManager::TriggerEvent("Button_CloseOptionUI");
  MyEventManager::TriggerEvent("Button_CloseOptionUI");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(level->IsGaming);
  MyEventManager::TriggerEvent("Button_BackToTitle");
  t.Frames(1);
  EXPECT_EQ(asked, std::vector<std::string>{"Title"});
}

// The bubble has to be fully up by 0.3 s and fully gone by 3.5 s after the routine starts.
TEST_F(LevelTest, ALineStaysAboutFourSeconds) {
  Object* bubble = t.app.Find("Bubble");
  level->StartRoutine(level->Talk(bubble, "继续砌吧"));
  t.Seconds(0.3);
  EXPECT_EQ(bubble->Get<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(t.app.Find("Bubble/Text")->Get<UIText>()->text, "继续砌吧");
  t.Seconds(3.2);
  EXPECT_EQ(bubble->Get<CanvasGroup>()->alpha, 0);
}

class GyroLevelTest : public LevelTest {
 protected:
  // The flag has to go through the base constructor, because the level is created and run for a
  // frame there; setting it in this body would be too late.
  GyroLevelTest() : LevelTest(true) {}
};

TEST_F(GyroLevelTest, WithAGyroscopeNoButtonShowsAndTheSensorIsOn) {
  EXPECT_TRUE(t.input.gyroEnabled);
  level->SetCanTurn(true);
  EXPECT_FALSE(TurnRight()->activeSelf());
  // Turning is allowed at this point, so only the gyroscope can be the reason why the press does
  // nothing.
  MyEventManager::TriggerEvent("TurnRight");
  t.Frames(1);
  EXPECT_EQ(level->turnsBegun, 0) << "the buttons are not listened to";
}

// ---- The entry screen

struct EntryCase {
  bool gyro;
  int maxLevel;
  // One press with a gyroscope, where the first card leads straight out; two without, where the
  // second card comes in between.
  int pressesToLeave;
  const char* next;
};

class EntryScreenTest : public ::testing::TestWithParam<EntryCase> {
 protected:
  EntryScreenTest() {
    log::SetEcho(false);
    auto& gc = GameController::instance();
    gc.Chapter4_MaxLevel = GetParam().maxLevel;
    // Starts as true so that the test can tell a screen that clears the flag from one that leaves
    // it alone.
    gc.IsToLevel47Direct = true;
    // The sensor must be there before the entry screen is added, since the screen records in
    // isGyro whether it found one.
    t.input.SetGyro(GetParam().gyro, {0, 0, 0});
    t.app.CreateObject("Hub").Add<MyEventManager>();
    for (const char* n : {"Card1", "Card2"}) t.app.CreateObject(n).Add<CanvasGroup>();
    t.app.Find("Card2")->SetActive(false);
    entry = &t.app.CreateObject("Entry").Add<LevelCtrl4_First>();
    entry->ui1 = Ref<Object>(t.app.Find("Card1"));
    entry->ui2 = Ref<Object>(t.app.Find("Card2"));
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      asked.emplace_back(name);
      return false;
    });
    t.Frames(2);
  }
  ~EntryScreenTest() override {
    auto& gc = GameController::instance();
    gc.Chapter4_MaxLevel = 0;
    gc.IsToLevel47Direct = false;
    gc.isGyro = false;
    log::SetEcho(true);
  }
  test::TestApp t;
  LevelCtrl4_First* entry;
  std::vector<std::string> asked;
};

TEST_P(EntryScreenTest, RecordsTheGyroscopeShowsItsCardsAndLeavesOnce) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(GameController::instance().isGyro, c.gyro);
  for (int press = 1; press <= c.pressesToLeave; ++press) {
    MyEventManager::TriggerEvent("Button");
    t.Frames(1);
  }
  Object* leaving = t.app.Find(c.gyro ? "Card1" : "Card2");
  EXPECT_TRUE(leaving->activeSelf());
  if (!c.gyro) EXPECT_FALSE(t.app.Find("Card1")->activeSelf());
  t.Seconds(1);
  MyEventManager::TriggerEvent("Button");  // during the fade: nothing
  // One second into a two-second fade the card is half gone. The tolerance allows for the frame
  // already spent on the press.
  EXPECT_NEAR(leaving->Get<CanvasGroup>()->alpha, 0.5f, 0.03f);
  t.Seconds(1.9);
  EXPECT_TRUE(asked.empty()) << "a second after the fade";
  // A press after the fade but before the scene change must not ask for the scene again; asked has
  // to end with a single name.
  MyEventManager::TriggerEvent("Button");
  t.Seconds(0.2);
  EXPECT_EQ(asked, std::vector<std::string>{c.next});
  // The flag is cleared when the way leads to level4-7 and stays as it was when the way leads to
  // level4-1.
  EXPECT_EQ(GameController::instance().IsToLevel47Direct, c.maxLevel == 0)
      << "the menu is never skipped from here";
}

INSTANTIATE_TEST_SUITE_P(Paths, EntryScreenTest,
                         ::testing::Values(EntryCase{true, 0, 1, "level4-1"},
                                           EntryCase{false, 0, 2, "level4-1"},
                                           EntryCase{false, 3, 2, "level4-7"},
                                           EntryCase{true, 1, 1, "level4-7"}));

// The faults are put right one at a time, so each check has exactly one complaint to make: first
// the reference is empty, then it names an object without a CanvasGroup, then all is in order.
TEST(EntryScreenContent, ACardThatCannotFadeIsAContentFault) {
  log::SetEcho(false);
  test::TestApp t;
  t.app.CreateObject("Card1").Add<CanvasGroup>();
  t.app.CreateObject("Card2");
  auto& entry = t.app.CreateObject("Entry").Add<LevelCtrl4_First>();
  entry.ui1 = Ref<Object>(t.app.Find("Card1"));
  EXPECT_EQ(test::CheckSays(entry).size(), 1u) << "the second card is missing";
  entry.ui2 = Ref<Object>(t.app.Find("Card2"));
  EXPECT_EQ(test::CheckSays(entry).size(), 1u) << "the second card has no canvas group";
  t.app.Find("Card2")->Add<CanvasGroup>();
  EXPECT_TRUE(test::CheckSays(entry).empty());
  log::SetEcho(true);
}

}  // namespace
}  // namespace sg
