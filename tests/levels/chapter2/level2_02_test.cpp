// Level 2-2: the heart pulled away from the stall, the sausage days, the piggy bank and the
// piano in the shop window.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter2/level2_02_street_days.h"
#include "levels/chapter2/level2_02_street_parts.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::CheckSays;

struct Counter : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// A 1920x1080 screen over the street: screen (960 + 100 x, 540 + 100 y) is world (x, y). He
// starts at (6, 0) and she at (8, 0), walking left past the stall at (2, 0); the heart leaves
// the stall behind at x 0, she stops when he passes -3, and the day ends at -8.
class Level22Test : public ::testing::Test {
 protected:
  Level22Test() {
    static const bool registered = [] {
      RegisterUITypes(TypeRegistry::Get());
      return true;
    }();
    (void)registered;
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    gc.IsLevel22Success = true;
    gc.Chapter2_MaxLevel = 0;
    gc.Chapter2_AlbumState = {};
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    stalls = &t.app.CreateObject("Counter").Add<Counter>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();
    bubble.emplace("Bubble", *ParseYaml("name: Bubble\nchildren: [{name: Text, UIText: {}}]\n",
                                        "test", nullptr));

    Object& level = t.app.CreateObject("Level");
    auto place = [&](const char* name, glm::vec3 at) {
      Object& o = t.app.CreateObject(name);
      o.transform().SetPosition(at);
      return &o;
    };
    boy = &place("Boy", {6, 0, 0})->Add<Person22>();
    girl = &place("Girl", {8, 0, 0})->Add<Person22>();
    Object* stall = place("Boss", {2, 0, 0});
    stall->Add<BoxCollider2D>().size = {2, 2};
    boss = &stall->Add<HidenItemController>();
    Object* shop = place("Piano", {-4, 2, 0});
    shop->Add<BoxCollider2D>().size = {2, 2};
    piano = &shop->Add<HidenItemController>();
    heart = &place("Heart", {0, 0, 0})->Add<HeartLevel22>();
    Object* heartArt = &t.app.CreateObject("HeartContainer", &heart->object());
    talk = place("TalkContent", {0, 0, 0});

    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(
        "var IsSuccess = false\nvar Asked = 0\nvar Days = 0\nvar SuccessRan = false\n"
        "== WaitQuestion\nset Asked += 1\n== NextDay\nset Days += 1\n"
        "== Success\nset SuccessRan = true\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_22>();
    ctrl->Boy = Ref<Person22>(boy);
    ctrl->Girl = Ref<Person22>(girl);
    ctrl->Boss = Ref<HidenItemController>(boss);
    ctrl->Piano = Ref<HidenItemController>(piano);
    ctrl->CheckPos = Ref<Object>(place("CheckPos", {0, 0, 0}));
    ctrl->CheckPos2 = Ref<Object>(place("CheckPos2", {-3, 0, 0}));
    ctrl->EndDayCheckPos = Ref<Object>(place("EndDayCheckPos", {-8, 0, 0}));
    ctrl->BuyFoodPos = Ref<Object>(place("BuyFoodPos", {3, 0, 0}));
    ctrl->Bubble_Food = ctrl->Bubble_Gift = TemplateRef{&*bubble};
    ctrl->TalkContent = Ref<Object>(talk);
    ctrl->HeartContainer = Ref<Object>(heartArt);
    ctrl->Heart = Ref<HeartLevel22>(heart);
    t.app.EndBuild(&level);
    t.Frames(1);
    MyEventManager::StartListening("Boss", Listen(stalls, &Counter::Heard));
  }
  ~Level22Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  static glm::vec2 Screen(glm::vec3 w) { return {960 + 100 * w.x, 540 + 100 * w.y}; }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  glm::vec3 HeartAt() const { return heart->transform().position(); }
  // The texts of the bubbles shown so far, oldest first.
  std::vector<std::string> Bubbles() const {
    std::vector<std::string> out;
    for (const auto& b : talk->children())
      if (auto* text = b->GetInChildren<UIText>(true)) out.push_back(text->text);
    return out;
  }
  // Runs until the stall hears the heart, or `limit` seconds pass; the seconds it took.
  double UntilTheStall(double limit) {
    double start = t.app.clock().time;
    while (stalls->heard == 0 && t.app.clock().time - start < limit) t.Frames(1);
    return t.app.clock().time - start;
  }
  void Piano() { MyEventManager::TriggerEvent("Piano"); }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("level22-" + std::to_string(getpid()));
  test::TestApp t;
  std::optional<Template> bubble;
  Counter* stalls = nullptr;
  MenuDialog* menu = nullptr;
  Person22 *boy = nullptr, *girl = nullptr;
  HidenItemController *boss = nullptr, *piano = nullptr;
  HeartLevel22* heart = nullptr;
  Object* talk = nullptr;
  Flowchart* chart = nullptr;
  LevelController_22* ctrl = nullptr;
};

TEST_F(Level22Test, EnteringRaisesTheMaximumLevelAndUnlocksTheStreetPicture) {
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.Chapter2_MaxLevel, 2);
  EXPECT_TRUE(gc.Chapter2_AlbumState[1]);
}

// With him standing still 4 units from the stall, the heart sits on its goal, which reaches the
// stall when the slide is complete: 1 / speed seconds.
TEST_F(Level22Test, MoreCoinsDrawTheHeartToTheStallSooner) {
  struct Case {
    int money;
    double seconds;
  };
  for (Case c : {Case{0, 5.0}, Case{1, 10.0 / 3}, Case{2, 2.5}, Case{7, 2.5}}) {
    SCOPED_TRACE(c.money);
    ctrl->IsAlreadyBuyFood = true;  // the stall only listens here: nobody goes to buy
    stalls->heard = 0;
    ctrl->InitHeart(LevelController_22::HeartSpeedFor(c.money));
    EXPECT_EQ(HeartAt(), boy->transform().position());
    EXPECT_NEAR(UntilTheStall(10), c.seconds, 0.1);
  }
}

TEST_F(Level22Test, OnlyAFingerThatLandsOnTheHeartPullsIt) {
  ctrl->InitHeart(0);  // its goal stays on him, at (6, 0)
  Frame();
  // Landing 1.5 units off: the drag that follows does nothing.
  t.input.PressFinger(0, Screen({7.5f, 0, 0}));
  Frame();
  t.input.MoveFinger(0, Screen({7.5f, 3, 0}));
  Frame();
  EXPECT_NEAR(glm::distance(HeartAt(), {6, 0, 0}), 0, 1e-4);
  t.input.ReleaseFinger(0, Screen({7.5f, 3, 0}));
  Frame();
  // Landing on it: 300 pixels up carry it 3 units, less a frame's drift back towards him.
  t.input.PressFinger(0, Screen({6.5f, 0, 0}));
  Frame();
  EXPECT_TRUE(heart->IsDraging);
  t.input.MoveFinger(0, Screen({6.5f, 3, 0}));
  Frame();
  EXPECT_NEAR(HeartAt().y, 3 - 2.0 / 60, 1e-3);
  t.input.ReleaseFinger(0, Screen({6.5f, 3, 0}));
  Frame();
  EXPECT_FALSE(heart->IsDraging);
  // Let go, it drifts back at two units a second.
  t.Seconds(1);
  EXPECT_NEAR(HeartAt().y, 1, 0.1);
  // Once the heart is gone for the day, nothing holds it.
  heart->IsCanDrag = false;
  t.input.PressFinger(0, Screen(HeartAt()));
  Frame();
  EXPECT_FALSE(heart->IsDraging);
}

TEST_F(Level22Test, APianoTapWithoutTheMoneyIsAnsweredThenAskedAgainAndTapsTooCloseAreDeaf) {
  struct Case {
    double after;  // seconds since the previous step
    size_t bubbles;
    const char* last;
  };
  const Case steps[] = {{6.5, 1, "Level22.Boss2"},  // the first, long after the start
                        {2.0, 1, "Level22.Boss2"},  // 2 s after it: deaf
                        {2.5, 2, "Level22.Boss1"},  // 4.5 s after it: asked again
                        {7.0, 3, "Level22.Boss2"}};
  for (const Case& c : steps) {
    SCOPED_TRACE(c.after);
    t.Seconds(c.after);
    Piano();
    auto said = Bubbles();
    ASSERT_EQ(said.size(), c.bubbles);
    EXPECT_NE(said.back().find(c.last), std::string::npos);
  }
  EXPECT_FALSE(ctrl->IsBuyGift);
}

// The day goes on while he buys: 6 s after the heart reached the stall he is back where he
// stood, and 1.5 s later they walk on.
TEST_F(Level22Test, BuyingASausageKeepsTheDayRunning) {
  ctrl->OnForeSayDone();
  t.Seconds(1.5);
  EXPECT_FLOAT_EQ(boy->Speed, -1);
  glm::vec3 street = boy->transform().position();
  MyEventManager::TriggerEvent("Boss");
  MyEventManager::TriggerEvent("Boss");  // heard twice: one sausage
  EXPECT_FALSE(heart->IsCanDrag);
  EXPECT_EQ(boy->Speed, 0);
  t.Seconds(3.0);
  EXPECT_EQ(boy->transform().position(), ctrl->BuyFoodPos->transform().position());
  t.Seconds(3.0 + 0.15);  // each wait ends on the frame after its time
  EXPECT_EQ(boy->transform().position(), street);
  EXPECT_EQ(boy->Speed, 0);
  t.Seconds(1.5);
  EXPECT_FLOAT_EQ(boy->Speed, -1);
  EXPECT_FLOAT_EQ(girl->Speed, -1);
  ASSERT_EQ(Bubbles().size(), 1u);
  EXPECT_NE(Bubbles()[0].find("Level22.SausageText"), std::string::npos);
}

// Her question at the window, never tapped on, is gone when they walk on; the next day's story
// then runs whole.
TEST_F(Level22Test, AnUnansweredQuestionEndsWithTheStopAtTheWindow) {
  StoryParse parse = ParseStory(
      "var IsSuccess = false\nvar Asked = 0\nvar Days = 0\nvar SuccessRan = false\n"
      "== WaitQuestion\nset Asked += 1\nwait 60s\n== NextDay\nset Days += 1\n"
      "== Success\nset SuccessRan = true\n",
      "test", "test.story");
  ASSERT_TRUE(parse.errors.empty());
  chart->SetStory(parse.story);
  ctrl->OnForeSayDone();
  bool asked = false;
  for (int i = 0; i < 60 * 60 && !asked; ++i) {
    t.Frames(1);
    asked = chart->IsExecuting("WaitQuestion");
  }
  ASSERT_TRUE(asked);
  t.Seconds(8.1);
  EXPECT_FALSE(chart->IsExecuting("WaitQuestion"));
}

// A sausage day: even with two coins the piano cannot be had, and the pig gets no coin.
TEST_F(Level22Test, ASausageDayAddsNoCoinAndBuysNoPiano) {
  ctrl->Money = 2;
  ctrl->OnForeSayDone();
  t.Seconds(1.5);
  MyEventManager::TriggerEvent("Boss");
  t.Seconds(20);
  EXPECT_EQ(chart->GetIntegerVariable("Asked"), 1);
  Piano();
  EXPECT_FALSE(ctrl->IsBuyGift);
  EXPECT_EQ(Bubbles().size(), 2u);  // the sausage, then the shop's answer
  t.Seconds(30);
  EXPECT_TRUE(ctrl->IsWaitingAnimeDone);
  EXPECT_EQ(ctrl->Money, 2);
  MyEventManager::TriggerEvent("AnimeDone");
  t.Frames(2);
  EXPECT_EQ(chart->GetIntegerVariable("Days"), 1);
  // The next day starts afresh, with the coins kept.
  ctrl->InitEveryThing();
  EXPECT_FALSE(ctrl->IsAlreadyBuyFood);
  EXPECT_EQ(boy->transform().position(), glm::vec3(6, 0, 0));
  EXPECT_EQ(ctrl->Money, 2);
}

// A stall far up the street stands for a player who keeps the heart away.
void FarAway(HidenItemController& stall) { stall.transform().SetPosition({2, 60, 0}); }

TEST_F(Level22Test, ADayWithoutASausageAddsACoin) {
  FarAway(*boss);
  ctrl->OnForeSayDone();
  t.Seconds(40);
  ASSERT_TRUE(ctrl->IsWaitingAnimeDone);
  EXPECT_EQ(ctrl->Money, 1);
  EXPECT_EQ(stalls->heard, 0);
}

TEST_F(Level22Test, TwoCoinsAndNoSausageBuyThePianoAndEndTheDays) {
  ctrl->Money = 2;
  FarAway(*boss);
  ctrl->OnForeSayDone();
  t.Seconds(5);
  Piano();
  EXPECT_TRUE(ctrl->IsBuyGift);
  EXPECT_TRUE(ctrl->IsWaitingAnimeDone);
  float walking = boy->Speed;
  t.Seconds(1);
  EXPECT_EQ(boy->Speed, walking);  // nobody stops him: the day routine is over
  // A second tap, however late, changes nothing.
  t.Seconds(5);
  Piano();
  EXPECT_TRUE(Bubbles().empty());
  MyEventManager::TriggerEvent("AnimeDone");
  t.Frames(1);
  ASSERT_EQ(Bubbles().size(), 1u);
  EXPECT_NE(Bubbles()[0].find("Level22.Boss3"), std::string::npos);
  boy->SetWalking(0, true);  // stood still for the rest, so her place is fixed
  girl->SetWalking(0, true);
  t.Seconds(1.2 + 1.5 + 0.05);
  EXPECT_NEAR(glm::distance(boy->transform().position(),
                            girl->transform().position() + glm::vec3(-1.7f, 0.02f, 0)),
              0, 1e-4);
  EXPECT_LT(boy->transform().localScale().x, 0);  // facing right, towards her
  EXPECT_FALSE(chart->GetBooleanVariable("SuccessRan"));
  t.Seconds(3);
  EXPECT_TRUE(chart->GetBooleanVariable("SuccessRan"));
}

TEST_F(Level22Test, LeavingCopiesTheStorysResultWhicheverItIs) {
  for (bool won : {false, true}) {
    chart->SetBooleanVariable("IsSuccess", won);
    ctrl->NextLevel();
    EXPECT_EQ(GameController::instance().IsLevel22Success, won);
    EXPECT_EQ(t.app.pendingScene(), "level2-3");
  }
}

TEST_F(Level22Test, AShopFrontSwellsUnderThePointerAndShrinksWhenSwitchedOff) {
  boss->MyMouseEnterHandler();
  t.Seconds(0.15);
  EXPECT_NEAR(boss->transform().localScale().x, 1.005f, 1e-3);
  t.Seconds(0.3);
  EXPECT_FLOAT_EQ(boss->transform().localScale().x, 1.01f);
  boss->SetHideItemActive(false);
  EXPECT_FALSE(boss->object().Get<BoxCollider2D>()->enabled());
  t.Seconds(0.35);
  EXPECT_FLOAT_EQ(boss->transform().localScale().x, 1);
}

TEST_F(Level22Test, TheCheckRefusesMarkersOutOfTheWalksOrder) {
  struct Case {
    float check, check2, end;
    bool ok;
  };
  for (Case c : {Case{0, -3, -8, true}, Case{-3, 0, -8, false}, Case{7, -3, -8, false},
                 Case{0, -9, -8, false}}) {
    SCOPED_TRACE(c.check);
    ctrl->CheckPos->transform().SetPosition({c.check, 0, 0});
    ctrl->CheckPos2->transform().SetPosition({c.check2, 0, 0});
    ctrl->EndDayCheckPos->transform().SetPosition({c.end, 0, 0});
    EXPECT_EQ(CheckSays(*ctrl).empty(), c.ok);
  }
}

}  // namespace
}  // namespace sg
