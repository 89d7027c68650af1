#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter1/level07_argument.h"
#include "levels/chapter1/level07_talk_bubble.h"
#include "levels/chapter1/register.h"
#include "levels/chapter1/save_folder.h"

namespace sg {
namespace {

// Her room: the two figures, where bubbles start, one bubble per side and level, the good end
// picture; the story counts what the controller runs and stamps when.
class Level7Test : public ::testing::Test {
 protected:
  Level7Test() {
    static bool registered = false;
    if (!registered) {
      RegisterRenderTypes(TypeRegistry::Get());
      RegisterChapter1Types(TypeRegistry::Get());
    }
    registered = true;
    log::SetEcho(false);
    InstallAnimation(t.app);
    bubble.emplace("Bubble", *ParseYaml("name: Bubble\nSprite: {}\nTalkBubbleController: {}\n",
                                        "test", nullptr));
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    flow = &level.Add<Flowchart>();
    flow->SetStory(ParseStory("var IsSucess = false\nvar Meets = 0\nvar Fails = 0\n"
                              "var Calm = 0\nvar Ends = 0\n"
                              "== meet\nset Meets += 1\n== Fail1\nset Fails += 1\n"
                              "== Success\nset Calm += 1\nset IsSucess = true\n"
                              "== EndBlock\nset Ends += 1\n",
                              "level7", "level7.story")
                       .story);
    ctrl = &level.Add<LevelController_7>();
    for (auto* t : {&ctrl->Bubble_Boy_1, &ctrl->Bubble_Boy_2, &ctrl->Bubble_Boy_3,
                    &ctrl->Bubble_Girl_1, &ctrl->Bubble_Girl_2, &ctrl->Bubble_Girl_3})
      t->t = &*bubble;
    ctrl->Boy = Figure("Boy", {-3, 0});
    ctrl->Gril = Figure("Gril", {3, 0});
    ctrl->BoyBubblePos = Figure("BoyMouth", {-3, 1});
    ctrl->GirlBubblePos = Figure("GirlMouth", {3, 1});
    ctrl->GoodEnd = Figure("GoodEnd", {0, 0});
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~Level7Test() override {
    log::SetEcho(true);
    t.app.clock().timeScale = 1;
  }
  Ref<Object> Figure(const std::string& name, glm::vec2 at) {
    Object& o = t.app.CreateObject(name);
    o.Add<Sprite>();
    o.transform().SetPosition({at, 0});
    return Ref<Object>(&o);
  }
  int Var(const char* name) const { return flow->GetIntegerVariable(name); }
  // Game times at which his bubbles came out, from now on, over `seconds`.
  std::vector<double> BoyBubbleTimes(double seconds) {
    std::vector<double> times;
    float last = ctrl->LastTalkTime;
    double start = t.app.clock().time;
    for (int i = 0; i < int(seconds * 60); ++i) {
      t.Frames(1);
      if (ctrl->LastTalkTime != last) times.push_back(ctrl->LastTalkTime - start);
      last = ctrl->LastTalkTime;
    }
    return times;
  }

  test::TestApp t;
  test::SaveFolder save{t.app};
  std::optional<Template> bubble;
  Flowchart* flow;
  LevelController_7* ctrl;
};

TEST_F(Level7Test, LeftUnansweredTheQuarrelSlowsShrinksAndCalms) {
  EXPECT_EQ(GetColor(*ctrl->GoodEnd).a, 0);
  ctrl->StartTalk();
  size_t first = ctrl->talkbubbles.size();
  EXPECT_EQ(first, 1u);  // his at once, hers a second later
  std::vector<double> times = BoyBubbleTimes(14.9);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[0], 3, 0.05);
  EXPECT_NEAR(times[1], 7, 0.05);
  EXPECT_NEAR(times[2], 12, 0.05);
  EXPECT_NEAR(ctrl->TalkBubblScale, 0.4f, 1e-5);  // four exchanges: 1 - 0.15 x 4
  EXPECT_EQ(Var("Calm"), 0);
  t.Seconds(0.2);
  EXPECT_EQ(Var("Calm"), 1);
  EXPECT_TRUE(ctrl->IsBubbleDisappeared);
  for (auto& b : ctrl->talkbubbles)
    if (b) EXPECT_TRUE(b->IsDisAppearing);
  t.Seconds(6.7);
  EXPECT_EQ(Var("Ends"), 0);
  t.Seconds(0.4);
  EXPECT_EQ(Var("Ends"), 1);  // 2 + 1 + 4 s after she calmed
  EXPECT_NEAR(ctrl->Gril->transform().position().x, 5, 1e-3);
  EXPECT_NEAR(ctrl->Boy->transform().position().x, -5, 1e-3);
  EXPECT_NEAR(GetColor(*ctrl->GoodEnd).a, 1, 1e-3);
  EXPECT_NEAR(GetColor(*ctrl->Boy).a, 0, 1e-3);
  ctrl->SaveDataFromGameControl();
  auto& gc = GameController::instance();
  EXPECT_TRUE(gc.IsChapter7_Argue_Success);
  EXPECT_TRUE(gc.Chapter1_AlbumState[10]);
  EXPECT_TRUE(gc.Chapter1_AlbumState[11]);
}

TEST_F(Level7Test, EachAnswerBackRestartsItLouderAndTheThirdLosesHer) {
  ctrl->StartTalk();
  t.Seconds(10);
  ctrl->AngryTalk();
  EXPECT_EQ(ctrl->state, LevelController_7::TalkState::Talklevel1);
  EXPECT_EQ(ctrl->TalkBubblScale, 1);
  std::vector<double> times = BoyBubbleTimes(2.1);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0], 2, 0.05);  // the next exchange comes 2 s after the answer back
  EXPECT_EQ(Var("Meets"), 1);      // "meet" 2 s after the press
  t.Seconds(12.8);  // the calm-down clock started again at the answer back: 14.9 s so far
  EXPECT_EQ(Var("Calm"), 0);

  ctrl->AngryTalk();
  EXPECT_EQ(ctrl->state, LevelController_7::TalkState::Talklevel2);
  t.Seconds(2.1);
  EXPECT_EQ(Var("Meets"), 2);
  ctrl->AngryTalk();  // there is no louder
  EXPECT_TRUE(ctrl->IsFailed);
  EXPECT_EQ(ctrl->state, LevelController_7::TalkState::Talklevel2);
  size_t before = ctrl->talkbubbles.size();
  t.Seconds(4.9);
  EXPECT_EQ(Var("Fails"), 0);
  t.Seconds(0.2);
  EXPECT_EQ(Var("Fails"), 1);
  EXPECT_GE(ctrl->talkbubbles.size(), before + 9);  // they trade bubbles every half second
  ctrl->AngryTalk();
  t.Seconds(20);
  EXPECT_EQ(Var("Meets"), 2);
  EXPECT_EQ(Var("Calm"), 0);  // no calming once lost
  ctrl->SaveDataFromGameControl();
  EXPECT_FALSE(GameController::instance().Chapter1_AlbumState[11]);
}

TEST_F(Level7Test, AnAnswerBackBeforeTheStartShowsOneExchangeOnly) {
  ctrl->AngryTalk();
  t.Seconds(1.1);
  EXPECT_EQ(ctrl->talkbubbles.size(), 2u);
  t.Seconds(20);
  EXPECT_EQ(ctrl->talkbubbles.size(), 2u);
  EXPECT_EQ(Var("Meets"), 1);
  EXPECT_EQ(Var("Calm"), 0);
}

TEST_F(Level7Test, TheOptionsPanelStopsHerClock) {
  ctrl->StartTalk();
  t.Seconds(14);
  ctrl->OnGamePause();
  EXPECT_EQ(t.app.clock().timeScale, 0);
  t.Seconds(60);
  EXPECT_EQ(Var("Calm"), 0);
  ctrl->OnGameStart();
  EXPECT_EQ(t.app.clock().timeScale, 1);
  t.Seconds(0.9);
  EXPECT_EQ(Var("Calm"), 0);
  t.Seconds(0.2);
  EXPECT_EQ(Var("Calm"), 1);

  ctrl->IsOptionUICanControl = false;  // the gate holds the clock as well as the panel
  ctrl->OnGamePause();
  EXPECT_EQ(t.app.clock().timeScale, 1);
  ctrl->IsOptionUICanControl = true;
  ctrl->OnGamePause();
  ctrl->BackToTitle();
  EXPECT_EQ(t.app.clock().timeScale, 1);
  EXPECT_FALSE(GameController::instance().IsGamePaused);
}

TEST_F(Level7Test, ABubbleDriftsRisesAndFadesOnceHighUp) {
  ctrl->StartTalk();
  Ref<TalkBubbleController> b = ctrl->talkbubbles[0];
  t.Seconds(0.7);
  EXPECT_EQ(b->velocity.x, 0);  // 3 units a second, braked at 5
  EXPECT_LT(b->transform().position().x, -3);
  EXPECT_FALSE(b->IsDisAppearing);
  t.Seconds(5);  // from y = 1 it passes 4 after about 5.5 s
  EXPECT_GT(b->transform().position().y, 4);
  EXPECT_TRUE(b->IsDisAppearing);
  t.Seconds(1.2);
  EXPECT_FALSE(b);  // faded, then destroyed

  // One told twice fades once; one already gone is skipped when she calms down.
  t.Seconds(0.4);  // the exchange of second 7
  TalkBubbleController& last = *ctrl->talkbubbles.back();
  last.Disappear();
  last.Disappear();
  EXPECT_EQ(CountTweens(last.object()), 2);  // its growth, and one fade
  t.Seconds(8);
  EXPECT_EQ(Var("Calm"), 1);
}

TEST_F(Level7Test, ABubbleRisesNoFasterThanItsTopSpeed) {
  ctrl->StartTalk();
  Ref<TalkBubbleController> b = ctrl->talkbubbles[0];
  b->StartDisappearY = 100;  // let it climb
  t.Seconds(9);
  EXPECT_FLOAT_EQ(b->velocity.y, 1.5f);
}

}  // namespace
}  // namespace sg
