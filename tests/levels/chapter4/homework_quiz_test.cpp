// Age fifteen, the homework: four questions that take one answer each and judge it, the father's
// farewell, the look up at the window that only a waiting question allows (by tilt or by button,
// once), the camera's return to the desk, and the end that always goes on to the next scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/chapter4_level_fixture.h"
#include "levels/chapter4/homework_quiz.h"

namespace sg {
namespace {

// The desk view looks 12 degrees down; the tilt limit and the return after the look up are
// measured from this pitch.
const glm::vec3 kDesk{12, 0, 0};

// Sets up the desk, four answer buttons, both marks and the park sound, and gives the tests
// helpers that wait for a question, answer it and tilt the device.
class HomeworkTest : public test::Chapter4LevelTest {
 protected:
  explicit HomeworkTest(bool gyro = false) : Chapter4LevelTest(gyro, {"TurnUp"}) {
    auto& gc = GameController::instance();
    gc.IsLevel43Success = gc.IsLevel43StudySuccess = false;
    camera->transform().SetEulerAngles(kDesk);
    Object& obj = t.app.CreateObject("Level");
    level = &obj.Add<LevelCtrl4_3>();
    level->AllBlackUI = Ref<Object>(Group("AllBlack", 1));
    level->LeftTalkBubble = Ref<Object>(Bubble("Dad"));
    level->MyTalkBubble = Ref<Object>(Bubble("Me"));
    Object* panel = Group("Answers", 0);
    panel->Add<UIRect>().sizeDelta = {1000, 420};
    level->QuestionOptionsCanvas = Ref<Object>(panel);
    for (int i = 0; i < 4; ++i) {
      Object& option = t.app.CreateObject("Option" + std::to_string(i), panel);
      auto& rect = option.Add<UIRect>();
      // Lays the buttons out two by two: 0 and 1 on the upper row, 2 and 3 on the lower, with x
      // from i % 2 and y from the whole-number i / 2.
      rect.anchoredPosition = {-240.f + 480.f * float(i % 2), 100.f - 200.f * float(i / 2)};
      rect.sizeDelta = {470, 190};
      t.app.CreateObject("Text", &option).Add<UIText>();
      level->QuestionOptions.emplace_back(&option);
    }
    level->Mark_Right = Ref<Object>(Mark("Tick", panel));
    level->Mark_Wrong = Ref<Object>(Mark("Cross", panel));
    level->QuestionNumber = Ref<Object>(&Text("QuestionNumber").object());
    level->QuestionText = Ref<Object>(&Text("QuestionText").object());
    park = &t.app.CreateObject("Park").Add<AudioSource>();
    // The quiet level heard at the desk; looking up raises it to 1 and coming back must restore
    // this value.
    park->volume = 0.1f;
    level->SE_Park = Ref<AudioSource>(park);
    t.Frames(1);
  }

  Object* Mark(const std::string& name, Object* panel) {
    Object& o = t.app.CreateObject(name, panel);
    auto& rect = o.Add<UIRect>();
    // Anchored to the middle of the parent's left edge, so a mark's position is an offset from
    // that point on whichever object it hangs under.
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.sizeDelta = {120, 120};
    o.Add<UIImage>();
    return &o;
  }

  // Runs until a question waits for its answer; false after a minute without one.
  bool UntilWaiting() {
    // Stops at the first waiting frame, so callers act at the very start of the wait. The 3600
    // frames keep a level that never asks from hanging the run.
    for (int i = 0; i < 3600 && !level->IsWaitingAnswer; ++i) t.Frames(1);
    return level->IsWaitingAnswer;
  }
  // A failed ASSERT returns from this helper only; the calling test goes on with the failure
  // recorded.
  void Answer(int id) {
    ASSERT_TRUE(UntilWaiting());
    level->OnChooseButton(id);
  }
  // The father's farewell starts once the second answer's mark and panel are gone.
  void ThroughTheFarewell() { t.Seconds(3.6 + 5 * 3.8); }
  std::string Sheet() { return level->QuestionText->Get<UIText>()->text; }
  CanvasGroup& Panel() { return *level->QuestionOptionsCanvas->Get<CanvasGroup>(); }
  // The camera's pitch, in degrees either side of level.
  float Pitch() {
    // Looking up by 15 degrees reads as 345 in Euler angles; this turns it into -15.
    float x = Camera::main()->transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
  }
  // The rate goes back to zero afterwards, so the level's pitch sum stays where the tilt left it.
  // A positive rate lowers the sum, by the rate once a frame: 0.7 for 60 frames gives -42.
  void Tilt(glm::vec3 rate, int frames) {
    t.input.SetGyro(true, rate);
    t.Frames(frames);
    t.input.SetGyro(true, {0, 0, 0});
  }

  LevelCtrl4_3* level;
  AudioSource* park;
};

// Compares by the answer's text, so reordering the options without moving the right index fails
// here.
TEST(Homework, TheFourQuestionsAndTheirRightAnswers) {
  EXPECT_STREQ(kHomework[0].options[size_t(kHomework[0].right)], "1");
  EXPECT_STREQ(kHomework[1].options[size_t(kHomework[1].right)], "5050");
  EXPECT_STREQ(kHomework[2].options[size_t(kHomework[2].right)], "Si");
  EXPECT_STREQ(kHomework[3].options[size_t(kHomework[3].right)], "9.8m/s");
}

struct Answers {
  std::vector<int> ids;
  bool studied;
};
class HomeworkAnswers : public HomeworkTest, public ::testing::WithParamInterface<Answers> {};

// Whatever the answers, the next scene is loaded; only a full set of right ones sets the study
// result.
TEST_P(HomeworkAnswers, JudgesEachAnswerAndAlwaysGoesOnToTheNextScene) {
  EXPECT_EQ(GameController::instance().Chapter4_MaxLevel, 3);
  for (int id : GetParam().ids) Answer(id);
  t.Seconds(8);
  EXPECT_EQ(GameController::instance().IsLevel43StudySuccess, GetParam().studied);
  EXPECT_FALSE(GameController::instance().IsLevel43Success) << "he never looked up";
  ASSERT_EQ(loaded, std::vector<std::string>{"level4-4"});
}
// The right choices are 2, 1, 0, 2. The other rows spoil the last and the first answer in turn, so
// right answers given later do not make up for an early mistake.
INSTANTIATE_TEST_SUITE_P(Cases, HomeworkAnswers,
                         ::testing::Values(Answers{{2, 1, 0, 2}, true},
                                           Answers{{2, 1, 0, 3}, false},
                                           Answers{{0, 1, 0, 2}, false}));

TEST_F(HomeworkTest, AWrongAnswerLeavesAnEarlierStudyResultAlone) {
  // Set after the constructor has cleared it, to stand for an earlier play. Option 3 is wrong for
  // all four questions, yet the stored success must not be overwritten.
  GameController::instance().IsLevel43StudySuccess = true;
  for (int id : {3, 3, 3, 3}) Answer(id);
  t.Seconds(8);
  EXPECT_TRUE(GameController::instance().IsLevel43StudySuccess);
}

TEST_F(HomeworkTest, AQuestionTakesOneAnswerAndAPressBetweenQuestionsIsIgnored) {
  Answer(2);
  EXPECT_EQ(level->PlayerAnswer, 2);
  // Checked before any frame runs: the panel closes inside the call itself, which leaves no gap
  // for a second choice.
  EXPECT_FALSE(Panel().interactable) << "the first choice closes the panel";
  level->OnChooseButton(3);
  EXPECT_EQ(level->PlayerAnswer, 2);
  t.Frames(2);
  // Judging happens in the frames after the choice. Had the later 3 been taken, this would be
  // false.
  EXPECT_TRUE(level->IsAllAnswerRight);
}

TEST_F(HomeworkTest, TheMarkStandsBesideTheChosenButtonAndGoesBeforeThePanel) {
  Answer(1);
  t.Frames(1);
  Object* tick = level->Mark_Right.get();
  Object* cross = level->Mark_Wrong.get();
  EXPECT_EQ(cross->parent(), level->QuestionOptionsCanvas.get()) << "back under the panel";
  UIPlacement mark = PlaceUI(*cross), button = PlaceUI(*level->QuestionOptions[1]);
  // The middle of the button's left edge. Dividing the distance by the button's scale turns screen
  // pixels into layout units, so the expected offset does not depend on the window's size.
  glm::vec2 anchor = button.rect.min + glm::vec2(0, button.rect.size.y / 2);
  glm::vec2 offset = (mark.rect.centre() - anchor) / button.scale;
  EXPECT_NEAR(offset.x, 377, 0.01);
  EXPECT_NEAR(offset.y, -24, 0.01);
  EXPECT_EQ(tick->Get<UIImage>()->color.a, 0) << "the tick stays hidden";
  t.Seconds(0.6);
  EXPECT_EQ(cross->Get<UIImage>()->color.a, 1);
  // About 2.7 s after the answer, the mark has already faded out while the panel is still more
  // than half visible.
  t.Seconds(2.1);
  EXPECT_EQ(cross->Get<UIImage>()->color.a, 0);
  EXPECT_GT(Panel().alpha, 0.5f) << "gone before the panel fades";
  EXPECT_FALSE(level->IsAllAnswerRight);
}

TEST_F(HomeworkTest, TiltingUpBeforeTheThirdQuestionStartsNothing) {
  ASSERT_TRUE(UntilWaiting());
  Tilt({5, 0, 0}, 60);  // the pitch sum falls far below -30
  EXPECT_TRUE(level->IsMoveByGyro);
  // The sum is near -300, but the view moves no more than 2.5 degrees from the desk, to 9.5.
  EXPECT_NEAR(Pitch(), kDesk.x - 2.5f, 1e-3) << "held at the limit, not turned";
  Answer(2);
  Answer(1);
  ThroughTheFarewell();
  EXPECT_FALSE(GameController::instance().IsLevel43Success);
}

TEST_F(HomeworkTest, ALookUpDuringTheThirdQuestionThenBackToTheSameQuestion) {
  Answer(2);
  Answer(1);
  ThroughTheFarewell();
  ASSERT_FALSE(level->IsWaitingAnswer);
  Tilt({0.7f, 0, 0}, 60);  // the pitch sum at -42 before the question waits
  EXPECT_TRUE(level->IsMoveByGyro) << "no question waits yet";
  ASSERT_TRUE(UntilWaiting());
  EXPECT_EQ(Sheet(), kHomework[2].text);
  // The sum passed -30 earlier and was kept, so the first frame of the wait is enough to start the
  // look.
  t.Frames(1);
  EXPECT_FALSE(level->IsMoveByGyro) << "already looking up as the wait began";
  EXPECT_FALSE(Panel().interactable);
  t.Seconds(3);
  EXPECT_NEAR(Pitch(), -15, 1e-3);
  EXPECT_NEAR(park->volume, 1, 1e-4);
  EXPECT_EQ(Panel().alpha, 0);
  t.Seconds(4);
  // The look is recorded while he is still at the window, before the camera has returned to the
  // desk.
  EXPECT_TRUE(GameController::instance().IsLevel43Success);
  t.Seconds(8);
  EXPECT_NEAR(Pitch(), kDesk.x, 1e-3) << "back at the desk view";
  EXPECT_NEAR(park->volume, 0.1f, 1e-4);
  EXPECT_TRUE(level->IsMoveByGyro);
  EXPECT_TRUE(level->IsWaitingAnswer) << "the same question still waits";
  EXPECT_TRUE(Panel().interactable);
  // Option 0 is right for the third question; taking it shows that the interrupted wait accepts an
  // answer as usual.
  level->OnChooseButton(0);
  ASSERT_TRUE(UntilWaiting());
  EXPECT_EQ(Sheet(), kHomework[3].text);
  // Drives the sum down by a further 150, far past -30, during a waiting question, so only the
  // memory of the first look can prevent another.
  Tilt({5, 0, 0}, 30);
  EXPECT_TRUE(level->IsMoveByGyro) << "one look per visit";
}

TEST_F(HomeworkTest, TheTurnUpButtonShowsFromTheThirdQuestionAndStartsTheLook) {
  Object* button = t.app.Find("TurnCanvas/TurnUp");
  Answer(2);
  // Only the first question has been answered, so this request must be dropped and not kept for
  // later.
  MyEventManager::TriggerEvent("TurnUp");  // before the window opens: nothing
  Answer(1);
  ThroughTheFarewell();
  t.Seconds(1.1);
  EXPECT_TRUE(button->activeSelf()) << "shown once the third sheet has changed";
  MyEventManager::TriggerEvent("TurnUp");  // before the wait begins: kept for it
  // The request hides the button at once, although the look itself has to wait for the question.
  EXPECT_FALSE(button->activeSelf());
  ASSERT_TRUE(UntilWaiting());
  t.Frames(1);
  EXPECT_FALSE(level->IsMoveByGyro);
  t.Seconds(12);
  EXPECT_TRUE(GameController::instance().IsLevel43Success);
  EXPECT_FALSE(button->activeSelf()) << "no second look";
}

}  // namespace
}  // namespace sg
