#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/event_hub.h"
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
#include "engine/ui/register.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter1/level06_common_interests.h"
#include "levels/chapter1/level06_common_point.h"
#include "levels/chapter1/register.h"
#include "levels/chapter1/save_folder.h"

namespace sg {
namespace {

void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterRenderTypes(TypeRegistry::Get());
  RegisterUITypes(TypeRegistry::Get());
  RegisterChapter1Types(TypeRegistry::Get());
}

// The café as the scene sets it up: six thoughts each, the last three of both hidden, the dark
// overlay, and bubbles that carry one text each. "Success" counts its runs.
class Level6Test : public ::testing::Test {
 protected:
  Level6Test() {
    RegisterOnce();
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.CreateObject("Hub").Add<MyEventManager>();
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    flow = &level.Add<Flowchart>();
    flow->SetStory(ParseStory("var IsSucess = false\nvar Successes = 0\n"
                              "== Success\nset Successes += 1\nset IsSucess = true\n",
                              "level6", "level6.story")
                       .story);
    ctrl = &level.Add<LevelController_6>();
    for (int i = 0; i < 6; ++i) {
      ctrl->BoyPoints.emplace_back(&Point("Boy" + std::to_string(i), i >= 3));
      ctrl->GirlPoints.emplace_back(&Point("Girl" + std::to_string(i), i >= 3));
    }
    Object& dark = t.app.CreateObject("BlackEffect");
    overlay = &dark.Add<Sprite>();
    ctrl->BlackEffect = Ref<Object>(&dark);
    ctrl->TalkContent = Ref<Object>(&t.app.CreateObject("TalkContent"));
    boyBubble.emplace("BoyBubble", Bubble("BoyBubble"));
    girlBubble.emplace("GirlBubble", Bubble("GirlBubble"));
    ctrl->TalkBubbleBoy.t = &*boyBubble;
    ctrl->TalkBubbleGirl.t = &*girlBubble;
    t.app.EndBuild(&level);
    t.Frames(1);
    ctrl->LocalazationHandle();
  }
  ~Level6Test() override { log::SetEcho(true); }

  Object& Point(const std::string& name, bool hidden) {
    Object& o = t.app.CreateObject(name);
    o.Add<Sprite>();
    auto& p = o.Add<CommonPointController>();
    p.IsHiddenPoint = hidden;
    return o;
  }
  static Value Bubble(const std::string& name) {
    return *ParseYaml("name: " + name + "\nchildren:\n  - {name: Text, UIText: {}}\n", "test",
                      nullptr);
  }
  CommonPointController& P(const std::string& name) {
    return *t.app.Find(name)->Get<CommonPointController>();
  }
  void Touch(const std::string& name) { P(name).OnMouseDown(); }
  int Successes() const { return flow->GetIntegerVariable("Successes"); }
  // The talk of a pair is over, and the points listen again.
  void Match(int id) {
    Touch("Boy" + std::to_string(id));
    Touch("Girl" + std::to_string(id));
    t.Seconds(6.1);
  }
  void OpenTheSpread() {
    for (int i = 0; i < 60 && ctrl->zoomFactor != 1; ++i) {
      t.input.BeginFrame();
      t.input.AddWheel(1);
      t.app.Frame(1.0 / 60);
    }
    t.Frames(1);
  }

  test::TestApp t;
  test::SaveFolder save{t.app};
  Flowchart* flow;
  LevelController_6* ctrl;
  Sprite* overlay;
  std::optional<Template> boyBubble, girlBubble;
};

TEST_F(Level6Test, TouchesMoveTheSelectionUntilAPairMatches) {
  struct Step {
    const char* touch;
    const char* selected;  // the one highlighted afterwards, or ""
  };
  auto play = [&](std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
      Touch(s.touch);
      for (const char* name : {"Boy0", "Boy1", "Boy2", "Girl0", "Girl1", "Girl2"})
        EXPECT_EQ(P(name).IsSelected, std::string(name) == s.selected) << s.touch << " " << name;
    }
  };
  // Before the story allows matching, a partner only takes the selection.
  play({{"Boy1", "Boy1"}, {"Girl1", "Girl1"}});
  EXPECT_FALSE(P("Girl1").IsAlreadyTriggered);
  ctrl->IsReadyBeClicked();
  // Different ids match nothing; the new one is chosen.
  play({{"Boy2", "Boy2"}, {"Girl0", "Girl0"}});
  // Touching the chosen one again lifts its highlight, and its partner still matches it.
  play({{"Boy1", "Boy1"}, {"Boy1", ""}, {"Girl1", ""}});
  EXPECT_TRUE(P("Boy1").IsAlreadyTriggered);
  EXPECT_TRUE(P("Girl1").IsAlreadyTriggered);
  EXPECT_TRUE(ctrl->IsMatchUpDone[1]);
}

TEST_F(Level6Test, APairTalksInTurnAndNobodyIsTouchedMeanwhile) {
  ctrl->IsReadyBeClicked();
  Touch("Girl1");
  Touch("Boy1");
  Object& talk = *ctrl->TalkContent;
  ASSERT_EQ(talk.children().size(), 1u);  // he speaks first
  EXPECT_EQ(talk.child(0)->GetInChildren<UIText>(true)->text, ctrl->boytalkcontent_2);
  EXPECT_FALSE(GameController::instance().IsPlayerCanClick);
  Touch("Boy2");  // ignored while they talk: the selection stays empty
  EXPECT_FALSE(P("Boy2").IsSelected);
  t.Seconds(2.1);
  ASSERT_EQ(talk.children().size(), 2u);
  EXPECT_EQ(talk.child(1)->GetInChildren<UIText>(true)->text, ctrl->girltalkcontent_2);
  t.Seconds(4);
  EXPECT_TRUE(GameController::instance().IsPlayerCanClick);
  Touch("Boy2");
  EXPECT_TRUE(P("Boy2").IsSelected);
}

TEST_F(Level6Test, OnlyTheDeepPairsWinAndSuccessRunsOnce) {
  ctrl->IsReadyBeClicked();
  OpenTheSpread();
  for (int id : {0, 1, 2}) Match(id);
  EXPECT_EQ(Successes(), 0);
  Match(5);
  Match(3);
  EXPECT_EQ(Successes(), 0);
  Match(4);  // the last of the three
  EXPECT_EQ(Successes(), 1);
  ctrl->SaveDataFromGameControl();
  EXPECT_TRUE(GameController::instance().IsChapter6_Common_Success);
}

TEST_F(Level6Test, AMatchAfterTheWinDoesNotRunSuccessAgain) {
  ctrl->IsReadyBeClicked();
  OpenTheSpread();
  for (int id : {3, 4, 5}) Match(id);
  Match(0);
  EXPECT_EQ(Successes(), 1);
}

TEST_F(Level6Test, TheSpreadOpensTheHiddenThoughtsAndAPinchClosesThem) {
  CommonPointController& deep = P("Boy4");
  EXPECT_FALSE(deep.IsCanClicked);
  EXPECT_EQ(GetColor(deep.object()).a, 0);
  // One finger, or none, never opens it.
  t.input.BeginFrame();
  t.input.PressFinger(0, {100, 100});
  t.app.Frame(1.0 / 60);
  t.input.BeginFrame();
  t.input.MoveFinger(0, {300, 100});
  t.app.Frame(1.0 / 60);
  t.input.BeginFrame();
  t.input.ReleaseFinger(0, {300, 100});
  t.app.Frame(1.0 / 60);
  EXPECT_EQ(ctrl->zoomFactor, 0);

  // Spreading opens it at 3 a second; the overlay never passes 0.8, and the hidden thoughts
  // may be touched only from the frame the spread is exactly full.
  float highest = 0;
  bool clickableEarly = false;
  for (int i = 0; i < 40; ++i) {
    t.input.BeginFrame();
    t.input.AddWheel(1);
    t.app.Frame(1.0 / 60);
    highest = std::max(highest, overlay->color.a);
    if (ctrl->zoomFactor != 1 && deep.IsCanClicked) clickableEarly = true;
  }
  EXPECT_FALSE(clickableEarly);
  EXPECT_EQ(ctrl->zoomFactor, 1);
  EXPECT_TRUE(deep.IsCanClicked);
  EXPECT_LE(highest, 0.8f + 1e-6f);
  EXPECT_NEAR(GetColor(deep.object()).a, 1, 1e-6);

  // Open, it stays open while nothing moves; a pinch starts it closing at 0.2 a second, and
  // the thoughts stay touchable.
  t.Seconds(2);
  EXPECT_EQ(ctrl->zoomFactor, 1);
  t.input.BeginFrame();
  t.input.AddWheel(-1);
  t.app.Frame(1.0 / 60);
  t.Seconds(1);
  EXPECT_NEAR(ctrl->zoomFactor, 1 - 0.05 - 0.2, 0.02);
  EXPECT_TRUE(deep.IsCanClicked);
}

TEST_F(Level6Test, LeavingWhileAPairTalksLeavesTheNextVisitClickable) {
  ctrl->IsReadyBeClicked();
  Touch("Boy0");
  Touch("Girl0");
  ASSERT_FALSE(GameController::instance().IsPlayerCanClick);
  t.app.Destroy(ctrl->object());  // the scene goes, by whatever door
  t.Frames(1);
  EXPECT_TRUE(GameController::instance().IsPlayerCanClick);
}

TEST_F(Level6Test, SettingUpAgainForgetsTheMatchesButListensOnce) {
  ctrl->IsReadyBeClicked();
  OpenTheSpread();
  Match(3);
  ctrl->LocalazationHandle();
  EXPECT_FALSE(ctrl->IsMatchUpDone[3]);
  EXPECT_FALSE(P("Boy5").IsCanClicked);  // hidden again
  Touch("Boy1");                         // one listener: the touch selects, not twice
  EXPECT_TRUE(P("Boy1").IsSelected);
}

TEST(Level6Content, FewerThanSixPointsIsAFaultOfTheScene) {
  RegisterOnce();
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("sg-level6-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  std::ofstream(root / "scenes/Cafe.yaml") << R"(objects:
  - name: B0
  - name: B1
  - name: Level
    LevelController_6:
      BoyPoints: [B0, B1]
      GirlPoints: [B0, B1, B0, B1, B0, B1]
)";
  test::TestApp t;
  Content::Get().SetRoots(root, root / "baked");
  t.app.SetSceneBuilder(BuildSceneFromContent);
  ResetContentErrors();
  std::vector<std::string> errors;
  log::SetEcho(false);
  auto sub = log::Listen([&](const LogLine& l) {
    if (l.level == LogLevel::Error) errors.push_back(l.text);
  });
  t.app.LoadSceneNow("Cafe");
  log::SetEcho(true);
  fs::remove_all(root);
  EXPECT_EQ(ContentErrorCount(), 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("scenes/Cafe.yaml:6: needs six points"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace sg
