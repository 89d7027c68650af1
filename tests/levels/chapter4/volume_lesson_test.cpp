// Age twenty-two, the code and the volume lesson: digits typed against the clock (a wrong one
// costs five seconds and shuts the keypad under the cross), his mother's request after two
// lines, the six seconds in which he may turn, the lesson that waits for a real rise and fall
// of the media volume, and the two endings, the time-up one also when the time runs out before
// two lines are done.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/media_volume.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/story/localisation.h"
#include "engine/test_app.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/chapter4_level_fixture.h"
#include "levels/chapter4/volume_lesson.h"

namespace sg {
namespace {

const std::vector<std::string> kCodes{"12", "34", "56"};

TEST(CodeDisplay, TypedGreyRestWhiteWholeLineGreyAtTheEnd) {
  const glm::vec4 grey = glm::vec4(0x92, 0x9a, 0xb3, 0xff) / 255.f;
  RichText mid = ParseMarkup(CodeDisplay("1234", 1));
  EXPECT_EQ(mid.plain, "1234");
  ASSERT_EQ(mid.spans.size(), 2u);
  EXPECT_EQ(mid.spans[0].end, 1u);
  EXPECT_EQ(*mid.spans[0].colour, grey);
  EXPECT_EQ(mid.spans[1].begin, 1u);
  EXPECT_EQ(*mid.spans[1].colour, glm::vec4(1)) << "the named white is read, not shown";
  EXPECT_EQ(CodeDisplay("1234", 0), "<color=#929ab3ff></color><color=white>1234</color>");
  EXPECT_EQ(CodeDisplay("1234", 4), "<color=#929ab3ff>1234</color>");
  EXPECT_EQ(CodeDisplay("1234", 9), "<color=#929ab3ff>1234</color>");
}

class VolumeLessonTest : public test::Chapter4LevelTest {
 protected:
  explicit VolumeLessonTest(bool gyro = false, std::vector<std::string> codes = kCodes)
      : Chapter4LevelTest(gyro, {"TurnRight"}) {
    auto& gc = GameController::instance();
    gc.IsLevel44Success = gc.IsLevel44WorkSuccess = false;
    t.app.Service<MediaVolume>().Set(0.4f);
    // The monitor's count comes from the texts, which this test does not read from content.
    Localisation::Get().catalogue().Add("zh-CN", LevelCtrl4_4::kRequireKey, "剩余需求:{0}");
    Localisation::Get().SetLanguage("zh-CN");
    Object& obj = t.app.CreateObject("Level");
    level = &obj.Add<LevelCtrl4_4>();
    level->AllBlackUI = Ref<Object>(Group("AllBlack", 1));
    level->OptionUi = Ref<Object>(&t.app.CreateObject("OptionUi"));
    level->OptionUi->SetActive(false);
    level->LeftMyTalkBubble = Ref<Object>(Bubble("LeftMy"));
    level->LeftNpcTalkBubble = Ref<Object>(Bubble("LeftNpc"));
    level->RightMyTalkBubble = Ref<Object>(Bubble("RightMy"));
    level->RightNpcTalkBubble = Ref<Object>(Bubble("RightNpc"));
    Object* pad = Group("Keypad", 1);
    pad->Add<UIRect>().sizeDelta = {510, 700};
    level->QuestionOptionsCanvas = Ref<Object>(pad);
    for (int d = 0; d < 10; ++d) {
      Object& key = t.app.CreateObject("Key" + std::to_string(d), pad);
      key.Add<UIRect>().anchoredPosition = {-170.f + 170.f * float(d % 3), 40.f * float(d)};
      level->QuestionOptions.emplace_back(&key);
    }
    Object& cross = t.app.CreateObject("Cross", pad);
    cross.Add<UIRect>();
    cross.Add<UIImage>();
    level->Mark_Wrong = Ref<Object>(&cross);
    level->CodeObj = Ref<Object>(&Text("Code").object());
    level->RequireObj = Ref<Object>(&Text("Require").object());
    level->AllDoneTextObj = Ref<Object>(&t.app.CreateObject("AllDone"));
    level->AllDoneTextObj->SetActive(false);
    level->TimeCage = Ref<UISlider>(&t.app.CreateObject("TimeCage").Add<UISlider>());
    level->codes = std::move(codes);
    for (Ref<Object>* pose :
         {&level->Mother1, &level->Mother2, &level->Mother3_1, &level->Mother3_2}) {
      *pose = Ref<Object>(&t.app.CreateObject("Pose"));
      (*pose)->Add<UIImage>();
    }
    level->EarPhone = Ref<Object>(&t.app.CreateObject("EarPhone"));
    level->EarPhone->Add<UIImage>();
    music = &t.app.CreateObject("Music").Add<AudioSource>();
    music->volume = 0.5f;
    level->EarPhoneMusic = Ref<AudioSource>(music);
    Run(1.0 / 60);
  }

  // Runs frame by frame, noting each line as its bubble shows it: "LeftNpc: 好...".
  void Run(double seconds) {
    int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i <= frames; ++i) {
      if (i > 0) t.Frames(1);
      for (const Ref<Object>* b : {&level->LeftMyTalkBubble, &level->LeftNpcTalkBubble,
                                   &level->RightMyTalkBubble, &level->RightNpcTalkBubble}) {
        bool shown = (*b)->Get<CanvasGroup>()->alpha > 0;
        std::string line = (*b)->name() + ": " + (*b)->GetInChildren<UIText>()->text;
        if (shown && !showing[b]) said.push_back(line);
        showing[b] = shown;
      }
    }
  }
  bool Said(const std::string& line) const {
    return std::find(said.begin(), said.end(), line) != said.end();
  }
  // Runs until the keypad waits; false after a minute.
  bool UntilWaiting() {
    for (int i = 0; i < 3600 && !level->IsWaitingAnswer; ++i) Run(1.0 / 60);
    return level->IsWaitingAnswer;
  }
  void Press(int digit) {
    ASSERT_TRUE(UntilWaiting());
    level->OnChooseButton(digit);
    Run(1.0 / 60);
  }
  void TypeLine(size_t i) {
    for (char c : level->codes[i]) Press(c - '0');
  }
  std::string Code() { return level->CodeObj->Get<UIText>()->text; }
  CanvasGroup& Keypad() { return *level->QuestionOptionsCanvas->Get<CanvasGroup>(); }
  MediaVolume& Volume() { return t.app.Service<MediaVolume>(); }
  // From the turn to the first volume wait: the keypad, the earphone, a second, the turn, his
  // two lines.
  void IntoTheLesson() { Run(1 + 1 + 1 + 43.0 / 30 + 2 * 3.8 + 0.5); }
  // The request's four lines, then the six seconds.
  void ThroughTheRequest() { Run(1.0 / 3 + 4 * 3.8 + 0.5); }

  LevelCtrl4_4* level;
  AudioSource* music;
  std::vector<std::string> said;
  std::map<const void*, bool> showing;
};

TEST_F(VolumeLessonTest, TypingRightWrongAndTheLinesLeft) {
  EXPECT_EQ(GameController::instance().Chapter4_MaxLevel, 4);
  EXPECT_EQ(level->RequireObj->Get<UIText>()->text, "剩余需求:3");
  ASSERT_TRUE(UntilWaiting());
  EXPECT_NEAR(level->timeLeft, 180 - 3, 0.1) << "the clock runs from the start";
  EXPECT_EQ(Code(), CodeDisplay("12", 0));
  Press(1);
  EXPECT_EQ(Code(), CodeDisplay("12", 1));

  // A wrong digit: five seconds at once, the cross on that key, the keypad shut meanwhile.
  float before = level->timeLeft;
  level->OnChooseButton(7);
  Run(2.0 / 60);
  EXPECT_NEAR(level->timeLeft, before - 5 - 2.0 / 60, 1e-3);
  EXPECT_EQ(level->Mark_Wrong->Get<UIRect>()->anchoredPosition,
            level->QuestionOptions[7]->Get<UIRect>()->anchoredPosition);
  EXPECT_FALSE(Keypad().interactable);
  Run(0.6);
  EXPECT_EQ(level->Mark_Wrong->Get<UIImage>()->color.a, 1);
  EXPECT_FALSE(level->IsWaitingAnswer);
  Run(1.7);
  EXPECT_FALSE(level->IsWaitingAnswer) << "still shut 2.3 s on";
  Run(0.4);
  EXPECT_TRUE(level->IsWaitingAnswer) << "open again after the cross's 2.5 s";
  EXPECT_TRUE(Keypad().interactable);
  EXPECT_EQ(Code(), CodeDisplay("12", 1)) << "the cursor stayed";

  Press(2);
  EXPECT_EQ(Code(), CodeDisplay("12", 2));
  Run(0.5);
  EXPECT_EQ(level->RequireObj->Get<UIText>()->text, "剩余需求:2") << "as the next line comes";
  ASSERT_TRUE(UntilWaiting());
  EXPECT_EQ(Code(), "34") << "a new line shows untinted";
  EXPECT_EQ(level->CodeObj->Get<UIText>()->color.a, 1);
}

// The mended fault: the time can run out before two lines are done, and then the level goes on
// to its time-up ending instead of waiting for ever.
TEST_F(VolumeLessonTest, TimeUpBeforeTwoLinesGoesOnToTheTimeUpEnding) {
  while (level->timeLeft > 10) Press(9);  // wrong every time
  Run(14);
  EXPECT_TRUE(level->isTimeUp);
  EXPECT_FALSE(level->IsWaitingAnswer);
  EXPECT_EQ(level->TimeCage->value, 0);
  Run(4.5 + 3.5);
  EXPECT_EQ(said, std::vector<std::string>{"LeftMy: 啊...时间到了..."}) << "no request";
  EXPECT_FALSE(GameController::instance().IsLevel44WorkSuccess);
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-5"});
}

TEST_F(VolumeLessonTest, NoTurnSheTriesHerselfAndTheWorkDoneEnding) {
  Object* button = t.app.Find("TurnCanvas/TurnRight");
  TypeLine(0);
  Run(0.2);
  EXPECT_TRUE(said.empty());
  TypeLine(1);
  ThroughTheRequest();
  EXPECT_EQ(said,
            (std::vector<std::string>{"LeftNpc: 儿啊，我手机没声音了", "LeftNpc: 要怎么调回来？",
                                      "LeftMy: 按音量键调节就行了", "LeftNpc: 好..."}));
  EXPECT_TRUE(button->activeSelf()) << "offered once she has said 好...";
  TypeLine(2);
  EXPECT_TRUE(level->isWorkDone);
  EXPECT_TRUE(level->AllDoneTextObj->activeSelf());
  EXPECT_FALSE(level->CodeObj->activeSelf());
  EXPECT_EQ(level->RequireObj->Get<UIText>()->text, "剩余需求:0");
  Run(6);
  EXPECT_FALSE(button->activeSelf());
  Run(3 * 3.8 + 4 + 3.5);
  EXPECT_EQ(std::vector<std::string>(said.begin() + 4, said.end()),
            (std::vector<std::string>{"LeftNpc: 嗯...", "LeftNpc: 你先忙吧",
                                      "LeftNpc: 我自己再试试", "LeftMy: 可算忙完了..."}));
  EXPECT_FALSE(level->IsTurned);
  EXPECT_TRUE(GameController::instance().IsLevel44WorkSuccess);
  EXPECT_FALSE(GameController::instance().IsLevel44Success);
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-5"});
}

TEST_F(VolumeLessonTest, TheLessonWaitsForARealRiseAndFall) {
  TypeLine(0);
  TypeLine(1);
  ThroughTheRequest();
  MyEventManager::TriggerEvent("TurnRight");
  Run(1.0 / 60);
  EXPECT_TRUE(level->IsTurned && level->IsTurning);
  level->OnChooseButton(3);
  EXPECT_NE(level->PlayerAnswer, 3) << "no typing while he turns to her";
  IntoTheLesson();
  EXPECT_FALSE(level->QuestionOptionsCanvas->activeSelf());
  EXPECT_NEAR(music->volume, 0.025f, 1e-6) << "his music down";
  EXPECT_EQ(level->EarPhone->Get<UIImage>()->color.a, 1);
  EXPECT_TRUE(Said("RightMy: 按这个能把音量调大"));

  // She asks 10 s into the wait, then every 15 s, the two questions in turn; a fall only
  // lowers the mark the rise is measured from.
  size_t asked_before = said.size();
  Volume().StepDown();
  Run(26);
  EXPECT_EQ(std::vector<std::string>(said.begin() + long(asked_before), said.end()),
            (std::vector<std::string>{"RightNpc: 用你手机示范一次我看看？",
                                      "RightNpc: 按哪个键能调大音量啊？"}));
  Volume().StepUp();             // back to where it was, but above the lowered mark
  Run(2.3 + 2 + 3 * 3.8 + 0.5);  // her line ends, she copies it, three lines
  EXPECT_TRUE(Said("RightNpc: 这样吗？"));
  EXPECT_TRUE(Said("RightMy: 然后按这个能把音量降低"));
  Volume().StepUp();  // a rise while waiting for the fall moves the mark up
  Run(1);
  Volume().StepDown();
  Run(2 + 1 + 3 * 3.8 + 1 + 0.3);
  EXPECT_TRUE(Said("RightNpc: 能吃饭了我再叫你"));
  EXPECT_FALSE(Said("RightNpc: 按哪个键能调小音量啊？"));
  EXPECT_TRUE(GameController::instance().IsLevel44Success);

  Run(43.0 / 30 + 1 + 1 + 0.2);
  EXPECT_TRUE(level->QuestionOptionsCanvas->activeSelf());
  EXPECT_EQ(Keypad().alpha, 1);
  EXPECT_NEAR(music->volume, 0.5f, 1e-6);
  EXPECT_FALSE(level->IsTurning);
  EXPECT_FALSE(level->IsCanTurn) << "one lesson a visit";
  EXPECT_FALSE(t.app.Find("TurnCanvas/TurnRight")->activeSelf());
  TypeLine(2);
  Run(4 + 3.5);
  EXPECT_TRUE(Said("LeftMy: 可算忙完了..."));
  EXPECT_TRUE(GameController::instance().IsLevel44WorkSuccess);
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-5"});
}

TEST_F(VolumeLessonTest, AtFullVolumeTheLessonFirstSetsItToHalf) {
  Volume().Set(1);
  TypeLine(0);
  TypeLine(1);
  ThroughTheRequest();
  MyEventManager::TriggerEvent("TurnRight");
  IntoTheLesson();
  EXPECT_NEAR(Volume().value(), 0.5f, 0.04f);
  Volume().StepUp();
  Run(3);
  EXPECT_FALSE(Said("RightNpc: 用你手机示范一次我看看？"));
  EXPECT_TRUE(Said("RightNpc: 这样吗？"));
}

TEST_F(VolumeLessonTest, TheOptionPanelStopsTheClockAndHerQuestions) {
  TypeLine(0);
  TypeLine(1);
  ThroughTheRequest();
  MyEventManager::TriggerEvent("TurnRight");
  IntoTheLesson();
  MyEventManager::TriggerEvent("OptionButton");
  float before = level->timeLeft;
  size_t lines = said.size();
  Run(40);
  EXPECT_EQ(level->timeLeft, before);
  EXPECT_EQ(said.size(), lines) << "she waits while the options are open";
  Volume().StepUp();
  Run(2.2);
  EXPECT_TRUE(Said("RightNpc: 这样吗？")) << "the volume still counts";
}

// A lesson that outlasts the clock: he taught her, but the work ends in the time-up ending.
TEST_F(VolumeLessonTest, ALessonStartedLateEndsInTheTimeUpEnding) {
  TypeLine(0);
  while (level->timeLeft > 60) Press(9);
  TypeLine(1);
  MyEventManager::TriggerEvent("TurnRight");  // pressed before the window: nothing
  Run(0.5);
  EXPECT_FALSE(level->IsTurned);
  ThroughTheRequest();
  MyEventManager::TriggerEvent("TurnRight");
  IntoTheLesson();
  Volume().StepUp();
  Run(2 + 3 * 3.8 + 0.3);
  Volume().StepDown();
  Run(60);
  EXPECT_TRUE(level->isTimeUp);
  EXPECT_TRUE(GameController::instance().IsLevel44Success);
  EXPECT_TRUE(Said("LeftMy: 啊...时间到了..."));
  EXPECT_FALSE(GameController::instance().IsLevel44WorkSuccess);
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-5"});
}

class VolumeLessonGyroTest : public VolumeLessonTest {
 protected:
  VolumeLessonGyroTest() : VolumeLessonTest(true) {}
};

TEST_F(VolumeLessonGyroTest, ATurnOfMoreThanSixtyAfterTheSixSecondsStillStartsTheLesson) {
  TypeLine(0);
  t.input.SetGyro(true, {0, -1, 0});
  Run(59.0 / 60);  // the yaw sum at 59 (60 frames) before the window opens: no turn
  t.input.SetGyro(true, {0, 0, 0});
  TypeLine(1);
  ThroughTheRequest();
  Run(8);
  EXPECT_FALSE(level->IsTurned);
  t.input.SetGyro(true, {0, -0.5f, 0});
  Run(4.0 / 60);
  t.input.SetGyro(true, {0, 0, 0});
  Run(1.0 / 60);
  EXPECT_TRUE(level->IsTurned) << "the sum counts from the opening, with no base taken";
  IntoTheLesson();
  EXPECT_NEAR(Camera::main()->transform().localEulerAngles().y, 43, 1e-3);
}

}  // namespace
}  // namespace sg
