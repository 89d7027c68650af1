// Age twenty-four, the cinema: his mother's five messages on the phone and her goodbye, the
// film's end that waits for the chat, the girlfriend's reminders until he turns, and the three
// endings that her question and the quiz lead to, each ending in the next scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/render/camera.h"
#include "engine/render/register.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/chapter4_level_fixture.h"
#include "levels/chapter4/cinema_quiz.h"

namespace sg {
namespace {

using Girl = LevelCtrl4_5::GirlState;

class CinemaTest : public test::Chapter4LevelTest {
 protected:
  explicit CinemaTest(bool gyro = false) : Chapter4LevelTest(gyro, {"TurnRight", "TurnUp"}) {
    // The type registry is shared by the whole process, while this constructor runs for each test,
    // so the types are registered on the first run only. They are needed before the bubble
    // template below, which names UIText.
    static bool registered = false;
    if (!registered) {
      RegisterRenderTypes(TypeRegistry::Get());
      RegisterUITypes(TypeRegistry::Get());
      registered = true;
    }
    auto& gc = GameController::instance();
    // Cleared because the singleton keeps the outcome of the test before; otherwise a quiz that
    // fails could look passed.
    gc.IsLevel45Honest = gc.IsLevel45Success = false;
    // The nesting matters: the text sits at bubble/Text under the root, and Chat reads each
    // message by that path.
    const char* bubble =
        "name: Bubble\nchildren:\n  - name: bubble\n    children:\n"
        "      - {name: Text, UIText: {}}\n";
    me.emplace("PhoneBubbleMe", *ParseYaml(bubble, "test", nullptr));
    mother.emplace("PhoneBubbleMother", *ParseYaml(bubble, "test", nullptr));

    Object& phone = t.app.CreateObject("Phone");
    phone.transform().SetLocalPosition({0, -2000, 0});
    Object& chat = t.app.CreateObject("Chat");
    Object& credits = t.app.CreateObject("Credits");
    Object& film = t.app.CreateObject("Film");
    // Stands for the film's player; FilmEnds calls its OnMovieDone to report the end without
    // playing anything.
    film.Add<MovieHandle>();

    Object& obj = t.app.CreateObject("Level");
    level = &obj.Add<LevelCtrl4_5>();
    level->AllBlackUI = Ref<Object>(Group("AllBlack", 1));
    level->MyTalkBubble = Ref<Object>(Bubble("Me"));
    level->LeftNpcTalkBubble = Ref<Object>(Bubble("HerLeft"));
    level->RightNpcTalkBubble = Ref<Object>(Bubble("HerRight"));
    Object* panel = Group("Answers", 1);
    panel->SetActive(false);
    level->QuestionOptionsCanvas = Ref<Object>(panel);
    // Two options, answered by the ids 1 and 2 in OnChooseButton, so ids are one more than the
    // index here.
    for (int i = 0; i < 2; ++i) {
      Object& option = t.app.CreateObject("Option" + std::to_string(i), panel);
      t.app.CreateObject("Text", &option).Add<UIText>();
      level->QuestionOptions.emplace_back(&option);
    }
    Ref<Object>* faces[] = {&level->Girl_Normal, &level->Girl_Smile, &level->Girl_Irony,
                            &level->Girl_Unhappy, &level->Girl_Surpise};
    for (Ref<Object>* face : faces) {
      Object& f = t.app.CreateObject("Face");
      f.Add<UIImage>();
      *face = Ref<Object>(&f);
    }
    level->Phone = Ref<Object>(&phone);
    level->PhoneTalkContainer = Ref<Object>(&chat);
    // The reference points into the fixture's own member, so me and mother must stay filled and in
    // place as long as the level may create bubbles.
    level->PhoneBubbleMe = TemplateRef{&*me};
    level->PhoneBubbleMother = TemplateRef{&*mother};
    level->MovieEndTitle = Ref<Object>(&credits);
    level->Movie = Ref<Object>(&film);
    // Uses the fixture's own stepping, so even lines in the first frame would be noted.
    Frames(1);
  }

  // Steps frames, noting each line as its bubble shows it: who says it, then the words.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      t.Frames(1);
      for (const Ref<Object>* b :
           {&level->MyTalkBubble, &level->LeftNpcTalkBubble, &level->RightNpcTalkBubble}) {
        const std::string& words = (*b)->GetInChildren<UIText>()->text;
        bool shown = (*b)->Get<CanvasGroup>()->alpha > 0;
        std::string& last = seen[(*b)->name()];
        // A line is noted once for as long as it stays up, when its words differ from what this
        // bubble last showed.
        if (shown && words != last) said.push_back((*b)->name() + ": " + words);
        if (shown) last = words;
        // Forgetting the words when the bubble vanishes lets the same line count again the next
        // time, which the repeated reminders depend on.
        if (!shown) last.clear();
      }
    }
  }
  // Adding a half rounds to the nearest frame, so a product that falls just below a whole number
  // in floating point does not lose one.
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  // The condition is tested before each frame, so if it already holds no time passes. The limit is
  // in simulated seconds; running out of it returns false.
  bool Until(const std::function<bool()>& done, double limit = 120) {
    for (int i = 0; i < int(limit * 60) && !done(); ++i) Frames(1);
    return done();
  }
  void Answer(int id) {
    ASSERT_TRUE(Until([&] { return level->IsWaitingAnswer; }));
    level->OnChooseButton(id);
  }
  bool Said(const std::string& line) const {
    return std::find(said.begin(), said.end(), line) != said.end();
  }
  // The chat as the phone shows it, oldest first.
  std::vector<std::string> Chat() const {
    std::vector<std::string> lines;
    for (const auto& b : level->PhoneTalkContainer->children())
      lines.insert(lines.begin(), b->Find("bubble/Text")->Get<UIText>()->text);
    return lines;
  }
  float FaceAlpha(Girl g) { return level->GirlStateObjs[size_t(g)]->Get<UIImage>()->tint().a; }
  float Yaw() {
    // Euler angles come back in 0 to 360, so anything above 180 is shifted: 355 reads as -5.
    float y = Camera::main()->transform().localEulerAngles().y;
    return y > 180 ? y - 360 : y;
  }
  void FilmEnds() { level->Movie->Get<MovieHandle>()->OnMovieDone(); }
  void Turn() {
    MyEventManager::TriggerEvent("TurnRight");
    // 68.3 / 30 is about 2.28 s, so three seconds leave room for the turn to finish.
    Seconds(3);  // 68.3 degrees at 30 a second
  }

  std::optional<Template> me, mother;
  LevelCtrl4_5* level;
  std::vector<std::string> said;
  std::map<std::string, std::string> seen;
};

TEST_F(CinemaTest, AnsweringHonestlyAfterTheFilmAndTheChat) {
  auto& gc = GameController::instance();
  // Set again after the constructor cleared it, so the check at the end shows that the honest path
  // leaves an earlier success alone.
  gc.IsLevel45Success = true;  // from an earlier visit: never cleared
  EXPECT_EQ(gc.Chapter4_MaxLevel, 5);
  Seconds(1.1);
  EXPECT_EQ(FaceAlpha(Girl::Unhappy), 1);
  EXPECT_EQ(FaceAlpha(Girl::Normal), 0);

  // One answer for each of the mother's five messages. The panel has to close within the choice
  // itself, before another frame runs.
  for (int i = 0; i < 5; ++i) {
    Answer(1);
    EXPECT_FALSE(level->QuestionOptionsCanvas->activeSelf());
  }
  ASSERT_TRUE(Until([&] { return level->isPhoneDone; }));
  EXPECT_EQ(level->Phone->transform().localPosition(), level->phoneIdlePos1);
  // Five questions with five replies and the two lines of the goodbye, twelve in all.
  EXPECT_EQ(Chat(), (std::vector<std::string>{
                        "吃了吗？", "还没吃呢", "最近忙吗？", "嗯，是挺忙的", "多忙也要注意身体呀",
                        "嗯，妈，我知道了", "现在在外面？", "嗯，在外面", "和女孩子一起？",
                        "嗯，对...", "那就先不聊了", "下次带回来让妈瞧瞧呀！"}));

  Object* button = t.app.Find("TurnCanvas/TurnRight");
  FilmEnds();
  // Four seconds bring only part of what she says; turning is allowed after her second line, so
  // the button must still be hidden.
  Seconds(4);
  EXPECT_FALSE(button->activeSelf()) << "not before she has spoken";
  // This press comes too early and must be dropped, not saved up: IsTurned is still false once
  // turning is allowed.
  MyEventManager::TriggerEvent("TurnRight");
  Seconds(4);
  EXPECT_EQ(said, (std::vector<std::string>{"HerLeft: 电影结束了", "HerLeft: 这电影真不错"}));
  EXPECT_TRUE(level->IsCanTurn);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(level->IsTurned) << "the early press was not kept";

  Turn();
  EXPECT_TRUE(level->IsTurned);
  EXPECT_NEAR(Yaw(), 68.3f, 1e-3);
  // Option 1 is the honest answer to her question; option 2, the claim to have watched, leads to
  // the quiz.
  Answer(1);
  ASSERT_TRUE(Until([&] { return !loaded.empty(); }, 60));
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-6"});
  EXPECT_TRUE(gc.IsLevel45Honest);
  EXPECT_TRUE(gc.IsLevel45Success);
  EXPECT_TRUE(Said("HerRight: 放假了就多回家看看吧"));
  EXPECT_TRUE(Said("Me: 你要和我一起回去吗？"));
  EXPECT_FALSE(Said("HerRight: 那我可要考你了哦")) << "no quiz for the honest";
  EXPECT_EQ(FaceAlpha(Girl::Smile), 1);
  EXPECT_NEAR(Yaw(), 68.3f, 1e-3) << "he never turns back";
}

// Claiming to have watched, then the quiz's answers: the first wrong one ends it.
struct QuizCase {
  std::vector<int> answers;  // question 0, then the quiz
  int asked;                 // how many of her questions came
  bool success;
};
class CinemaQuiz : public CinemaTest, public ::testing::WithParamInterface<QuizCase> {};

// The starting 2 claims he watched the film. After the last listed answer the test waits for
// either the next scene or a further question, and only the scene is right.
TEST_P(CinemaQuiz, EndsAtTheFirstWrongAnswerOrPassesOnFive) {
  for (int i = 0; i < 5; ++i) Answer(1);
  FilmEnds();
  ASSERT_TRUE(Until([&] { return level->IsCanTurn; }));
  Turn();
  int asked = 0;
  for (int id : GetParam().answers) {
    Answer(id);
    ++asked;
  }
  ASSERT_TRUE(Until([&] { return !loaded.empty() || level->IsWaitingAnswer; }, 80));
  EXPECT_FALSE(level->IsWaitingAnswer) << "no question after the quiz has ended";
  EXPECT_EQ(asked, GetParam().asked);
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.IsLevel45Success, GetParam().success);
  EXPECT_FALSE(gc.IsLevel45Honest);
  // Her two verdicts exclude each other, so checking both catches a quiz that gives the wrong one
  // or gives both.
  EXPECT_EQ(Said("HerRight: 我就说你没认真看嘛！"), !GetParam().success);
  EXPECT_EQ(Said("HerRight: 一心二用挺厉害嘛"), GetParam().success);
  EXPECT_TRUE(Said("HerRight: 真的吗？"));
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-6"});
}
// The right quiz answers are 2, 2, 1, 1, 2. The second case follows the claim with two right ones
// and then 2 where 1 is right, ending after four questions; the third fails on the first quiz
// question.
INSTANTIATE_TEST_SUITE_P(Cases, CinemaQuiz,
                         ::testing::Values(QuizCase{{2, 2, 2, 1, 1, 2}, 6, true},
                                           QuizCase{{2, 2, 2, 2}, 4, false},  // 大灰狼
                                           QuizCase{{2, 1}, 2, false}));

TEST_F(CinemaTest, AFilmEndingDuringTheChatWaitsForItAndAFibIsNoticed) {
  // Four answers leave the fifth question open, so the film ends while the chat still waits for
  // him.
  for (int i = 0; i < 4; ++i) Answer(1);
  ASSERT_TRUE(Until([&] { return level->IsWaitingAnswer; }));
  FilmEnds();
  Seconds(8);
  EXPECT_EQ(said, (std::vector<std::string>{"HerLeft: 电影结束了", "HerLeft: 还在回信息啊..."}));
  level->OnChooseButton(2);  // "不是"
  ASSERT_TRUE(Until([&] { return level->isPhoneDone; }));
  // The end of the chat does not allow the turn by itself: she first has to speak to him again.
  EXPECT_FALSE(level->IsCanTurn);
  std::vector<std::string> chat = Chat();
  // One more than the honest chat's twelve, as the fib draws an additional line from his mother
  // before the goodbye.
  ASSERT_EQ(chat.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(chat.end() - 5, chat.end()),
            (std::vector<std::string>{"和女孩子一起？", "不是喇", "还想骗我...妈都知道了",
                                      "那就先不聊了", "下次带回来让妈瞧瞧呀！"}));
  Seconds(4);
  EXPECT_TRUE(Said("HerLeft: 忙完喇？"));
  EXPECT_FALSE(Said("HerLeft: 这电影真不错"));
  EXPECT_TRUE(level->IsCanTurn);
}

TEST_F(CinemaTest, SheRemindsHimEveryTenSecondsUntilHeTurns) {
  for (int i = 0; i < 5; ++i) Answer(1);
  FilmEnds();
  ASSERT_TRUE(Until([&] { return level->IsCanTurn; }));
  // Drops everything said so far, so that only the reminders are compared.
  said.clear();
  // Each reminder comes after ten seconds of waiting and takes 3.8 s itself, so they start at
  // about 10, 23.8 and 37.6 s. The window closes at 38.6 s, just after the third has appeared, and
  // the second wording is the one that repeats.
  Seconds(10 + 3.8 + 10 + 3.8 + 10 + 1);
  EXPECT_EQ(said,
            (std::vector<std::string>{"HerLeft: 转过来看着我呀", "HerLeft: 再不看我可要生气了",
                                      "HerLeft: 再不看我可要生气了"}));
  Turn();
  Seconds(12);
  EXPECT_EQ(said.size(), 3u + 1) << "her question, and no more reminders";
}

class CinemaGyroTest : public CinemaTest {
 protected:
  // The choice of gyroscope has to reach the base constructor, before the level is created.
  CinemaGyroTest() : CinemaTest(true) {}
};

TEST_F(CinemaGyroTest, AYawAlreadyPastTheThresholdTurnsAsSoonAsTurningIsAllowed) {
  Seconds(3.1);  // the look-around is on
  t.input.SetGyro(true, {0, -5, 0});
  // Fourteen frames of 5 degrees give 70, already past the sixty that start a turn.
  Frames(14);  // the yaw sum at 70, long before turning is allowed
  t.input.SetGyro(true, {0, 0, 0});
  // 70 / 6 would be about 11.7 degrees, but the look-around stops at 5. The sum itself goes on
  // growing beyond that limit, and it is the sum that the turn is judged by.
  EXPECT_NEAR(Yaw(), 5, 1e-3) << "held at the look-around's limit";
  for (int i = 0; i < 5; ++i) Answer(1);
  FilmEnds();
  ASSERT_TRUE(Until([&] { return level->IsCanTurn; }));
  EXPECT_FALSE(level->IsTurned);
  // The sensor is at rest, so no new movement causes the turn: one frame with turning allowed is
  // enough.
  Frames(1);
  EXPECT_TRUE(level->IsTurned) << "no base was taken: the old sum counts";
  EXPECT_FALSE(t.app.Find("TurnCanvas/TurnRight")->activeSelf()) << "no button with a gyroscope";
}

}  // namespace
}  // namespace sg
