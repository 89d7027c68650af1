// Level 2-9: her clock's two faces, the three stages of things to touch, the spin forward
// between them, and the exits.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_09_clock.h"
#include "levels/chapter2/level2_09_two_clocks.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using Face = ClockController_29::Face;

using test::CheckSays;

TEST(Clock29, ShowsTheRunningTimeOnBothFaces) {
  struct Case {
    int hour, min;
    double elapsed;
    int shown, runMin;
    bool pm, colon;
  };
  const Case cases[] = {
      {14, 32, 0, 2, 32, true, true},       // the start: 02:32 PM
      {14, 32, 30 * 60, 3, 2, true, true},  // left alone for half an hour
      {14, 32, 0.5, 2, 32, true, false},    // the colon blinks every half second
      {0, 11, 0, 0, 11, false, true},       // after the first spin
      {9, 26, 0, 9, 26, false, true},       // after the second
      {12, 0, 0, 12, 0, false, true},       // noon reads 12 AM, as the rule has it
      {23, 59, 60, 0, 0, false, true},      // past midnight the hours wrap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.min) + " +" +
                 std::to_string(c.elapsed));
    Face f = ClockController_29::FaceAt(c.hour, c.min, c.elapsed);
    EXPECT_EQ(f.shownHour, c.shown);
    EXPECT_EQ(f.min, c.runMin);
    EXPECT_EQ(f.pm, c.pm);
    EXPECT_EQ(f.colon, c.colon);
  }
  // The hands: the hour hand from its drawing's rest, the minute hand from twelve.
  Face start = ClockController_29::FaceAt(14, 32, 0);
  EXPECT_FLOAT_EQ(start.hourAngle, -(22 * 30 + 16));
  EXPECT_FLOAT_EQ(start.minAngle, -192);
  Face later = ClockController_29::FaceAt(14, 32, 30 * 60);
  EXPECT_FLOAT_EQ(later.minAngle, -6 * 62);
}

// Three pictures of two things each, and the two clocks beside them. The story's blocks count
// what ran.
class Level29Test : public ::testing::Test {
 protected:
  Level29Test() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    GameController::instance().Chapter2EndLevel = 0;
    GameController::instance().Chapter2_MaxLevel = 0;
    t.app.CreateObject("Hub").Add<MyEventManager>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();
    for (int stage = 1; stage <= 3; ++stage) {
      Object& c = t.app.CreateObject("Stage" + std::to_string(stage));
      c.Add<Sprite>();
      containers.push_back(&c);
      for (int i = 1; i <= 2; ++i)
        Thing(c, "S" + std::to_string(stage) + "Thing" + std::to_string(i));
    }
    Object& clockObj = t.app.CreateObject("clock1");
    clockObj.Add<BoxCollider2D>();
    clock1 = &clockObj.Add<ItemClickTrigger_29>();
    clock = &clockObj.Add<ClockController_29>();
    Object& clock2Obj = t.app.CreateObject("clock2");
    clock2Obj.Add<BoxCollider2D>();
    clock2 = &clock2Obj.Add<ItemClickTrigger_29>();
    black = &t.app.CreateObject("AllBlack");
    black->Add<Sprite>();

    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    std::string story =
        "var IsSuccess = false\nvar Menus = 0\nvar Clock1 = 0\nvar Clock2 = 0\n"
        "var Things = 0\nvar Success = false\n"
        "== MenuBlock1\nset Menus += 1\n== MenuBlock2\nset Menus += 1\n"
        "== MenuBlock3\nset Menus += 1\n== clock1\nset Clock1 += 1\n"
        "== clock2\nset Clock2 += 1\n== SucessBlock\nset Success = true\n";
    for (int stage = 1; stage <= 3; ++stage)
      for (int i = 1; i <= 2; ++i)
        story +=
            "== S" + std::to_string(stage) + "Thing" + std::to_string(i) + "\nset Things += 1\n";
    StoryParse parse = ParseStory(story, "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_29>();
    ctrl->ObjContainer1 = Ref<Object>(containers[0]);
    ctrl->ObjContainer2 = Ref<Object>(containers[1]);
    ctrl->ObjContainer3 = Ref<Object>(containers[2]);
    ctrl->ClockControl = Ref<ClockController_29>(clock);
    ctrl->allblack = Ref<Object>(black);
    ctrl->clock1 = Ref<ItemClickTrigger_29>(clock1);
    ctrl->clock2 = Ref<ItemClickTrigger_29>(clock2);
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~Level29Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }
  void Thing(Object& container, const std::string& name) {
    Object& o = t.app.CreateObject(name, &container);
    o.Add<BoxCollider2D>();
    o.Add<ItemClickTrigger_29>();
    o.Add<Sprite>();
  }
  void Touch(const std::string& name) {
    MyEventManager::TriggerEvent(name, name);
    t.Frames(1);
  }
  ItemClickTrigger_29* Item(const std::string& name) {
    return t.app.Find(name)->Get<ItemClickTrigger_29>();
  }
  int Var(const char* name) const { return chart->GetIntegerVariable(name); }
  // Touches each thing and ends its talk, as the story's blocks would.
  void TouchAndTalk(const std::string& name) {
    Touch(name);
    ctrl->TalkDone();
    t.Frames(1);
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("level29-" + std::to_string(getpid()));
  test::TestApp t;
  std::vector<Object*> containers;
  MenuDialog* menu = nullptr;
  ItemClickTrigger_29 *clock1 = nullptr, *clock2 = nullptr;
  ClockController_29* clock = nullptr;
  Object* black = nullptr;
  Flowchart* chart = nullptr;
  LevelController_29* ctrl = nullptr;
};

TEST_F(Level29Test, AtTheStartTheLaterPicturesAndTheCoverAreClearAndEachStageHasItsThings) {
  EXPECT_EQ(GameController::instance().Chapter2_MaxLevel, 9);
  EXPECT_EQ(GetColor(*containers[0]).a, 1);
  EXPECT_EQ(GetColor(*containers[1]).a, 0);
  EXPECT_EQ(GetColor(*containers[2]).a, 0);
  EXPECT_EQ(GetColor(*black).a, 0);
  ASSERT_EQ(ctrl->Items_1.size(), 2u);
  EXPECT_EQ(ctrl->Items_1[1]->object().name(), "S1Thing2");
  EXPECT_EQ(ctrl->Items_3.size(), 2u);
}

TEST_F(Level29Test, ATouchDuringATalkOnlyTakesTheAnswersAndTheStageNeedsItsClock) {
  ctrl->OnForeSayDone();
  t.Frames(1);
  EXPECT_EQ(Var("Menus"), 1);
  EXPECT_EQ(ctrl->ItemNeedToClickNum, 3);
  Touch("S1Thing1");
  EXPECT_EQ(Var("Things"), 1);
  EXPECT_FALSE(Item("S1Thing1")->IsCanClick);
  // While its talk runs, a second touch changes nothing but the answers.
  menu->AddOption({});
  Touch("S1Thing2");
  EXPECT_EQ(Var("Things"), 1);
  EXPECT_TRUE(Item("S1Thing2")->IsCanClick);
  EXPECT_EQ(ctrl->ClickedItemNum, 1);
  ctrl->TalkDone();
  EXPECT_EQ(Var("Menus"), 2);  // the menu again: the stage is not done
  TouchAndTalk("S1Thing2");
  // Either clock runs the stage's clock talk, once; both are spent afterwards.
  Touch("clock2");
  EXPECT_EQ(Var("Clock1"), 1);
  EXPECT_FALSE(clock1->IsCanClick);
  EXPECT_FALSE(clock2->IsCanClick);
  int menus = Var("Menus");
  ctrl->TalkDone();
  EXPECT_EQ(Var("Menus"), menus);  // the last talk done: no menu, the stage is over
  EXPECT_EQ(ctrl->ClickedItemNum, ctrl->ItemNeedToClickNum);
}

TEST_F(Level29Test, TheClockSpinsFiveDaysOnBetweenPicturesAndTheLastEndsInBlack) {
  ctrl->OnForeSayDone();
  t.Frames(1);
  TouchAndTalk("S1Thing1");
  TouchAndTalk("S1Thing2");
  TouchAndTalk("clock1");
  t.Seconds(2.5);
  auto [midHour, midMin] = clock->GetTime();
  EXPECT_FALSE(midHour == 0 && midMin == 11);  // still spinning
  t.Seconds(3);
  EXPECT_EQ(clock->GetTime(), std::make_pair(0, 11));
  EXPECT_NEAR(GetColor(*containers[1]).a, 1, 1e-4);
  EXPECT_NEAR(GetColor(*containers[0]).a, 0, 1e-4);
  EXPECT_EQ(Var("Menus"), 4);  // the first stage's three, then the second's
  EXPECT_EQ(ctrl->MenuBlock, "MenuBlock2");
  TouchAndTalk("S2Thing1");
  TouchAndTalk("S2Thing2");
  TouchAndTalk("clock1");
  EXPECT_EQ(Var("Clock2"), 1);  // the second stage's clock talk
  t.Seconds(6.1);
  EXPECT_EQ(clock->GetTime(), std::make_pair(9, 26));
  EXPECT_EQ(ctrl->ItemNeedToClickNum, 2);  // no clock in the third
  TouchAndTalk("S3Thing1");
  TouchAndTalk("S3Thing2");
  t.Seconds(2.1);
  EXPECT_NEAR(GetColor(*black).a, 1, 1e-4);
  EXPECT_FALSE(chart->GetBooleanVariable("Success"));
  t.Seconds(1);
  EXPECT_TRUE(chart->GetBooleanVariable("Success"));
}

TEST_F(Level29Test, TheExitFollowsTheStorysResult) {
  struct Case {
    bool success;
    const char* scene;
    int endLevel;
  };
  for (Case c : {Case{true, "level2-10", 0}, Case{false, "Level2_Ending2", 9}}) {
    SCOPED_TRACE(c.scene);
    GameController::instance().Chapter2EndLevel = 0;
    chart->SetBooleanVariable("IsSuccess", c.success);
    ctrl->NextLevel();
    EXPECT_EQ(t.app.pendingScene(), c.scene);
    EXPECT_EQ(GameController::instance().Chapter2EndLevel, c.endLevel);
  }
}

TEST_F(Level29Test, TheCheckRefusesAnEmptyPictureAndAClockInsideOne) {
  auto said = [&] { return CheckSays(*ctrl); };
  EXPECT_TRUE(said().empty());
  clock1->object().SetParent(containers[0]);
  ctrl->ObjContainer3 = Ref<Object>(black);
  auto r = said();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NE(r[0].find("ObjContainer1 holds a clock"), std::string::npos);
  EXPECT_NE(r[1].find("ObjContainer3 holds no"), std::string::npos);
  // The things of every picture are blocks the story may hold.
  size_t named = ctrl->type().BlocksOf(*ctrl).size() - ctrl->type().AllBlocks().size();
  EXPECT_EQ(named, 5u);  // two and two, the clock, and none under the cover
}

}  // namespace
}  // namespace sg
