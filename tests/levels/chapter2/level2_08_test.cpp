// Level 2-8: the way to the ride, the ride's turning, parallax, dusk and lamps, her hand, the
// dark at 110 s and the failure at 115 s, and the level's exits.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/level2_08_ferris_wheel.h"
#include "levels/common/clickable_item.h"

namespace sg {
namespace {

// The wheel's hub at the origin and the cabin's place 3 below it, turned to 340 degrees; one
// moving layer (the near buildings, factor 0.5) with three lamps, another with two. Every talk
// ends at once; the story counts what the level runs and when.
class Level28Test : public ::testing::Test {
 protected:
  // The scene's objects come first because the controller's references point at them. The story
  // and those references are filled in between BeginBuild and EndBuild, and one frame follows, so
  // a test body starts with the level's entry work already done.
  Level28Test() {
    // The type registry is shared by the whole process while gtest builds a new fixture for each
    // test, so the flag keeps the types from being registered a second time.
    static bool registered = false;
    if (!registered) RegisterRenderTypes(TypeRegistry::Get());
    registered = true;
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    // GameController is one instance for all tests. Without this reset an end level or unlocked
    // picture left by one test could satisfy another's check.
    gc.Chapter2EndLevel = 0;
    gc.Chapter2_MaxLevel = 0;
    gc.Chapter2_AlbumState = {};
    t.app.CreateObject("Hub").Add<MyEventManager>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();
    black = Painted("AllBlack", 1);
    bg1 = &t.app.CreateObject("BG1");
    bg2 = &t.app.CreateObject("BG2");
    // The second background starts off, and its turning on is what ToTheRide takes as the start of
    // the ride.
    bg2->SetActive(false);
    wheelObject = &t.app.CreateObject("wheel");
    wheel = &wheelObject->Add<Level3ClickableItem>();
    hub = Painted("Spokes", 1);
    spot = &t.app.CreateObject("CabinSpot");
    spot->transform().SetPosition({0, -3, 0});
    spot->transform().SetLocalEulerAngles({0, 0, 340});
    near = Painted("Near", 1);
    lamps1 = &t.app.CreateObject("Lamps1");
    // This container has no sprite of its own, so only its three children count as lamps. With the
    // two of the second container that makes five.
    for (int i = 0; i < 3; ++i) Painted("Lamp", 1)->SetParent(lamps1, false);
    lamps2 = Painted("Lamps2", 1);  // the container's own drawing counts as a lamp too
    Painted("Lamp", 1)->SetParent(lamps2, false);
    for (const char* n : {"Apart", "Hands", "Parted"}) people.push_back(Painted(n, 1));
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    // Since a talk ends in the same run that starts it, At keeps the name of the last one entered.
    // The counters tell a block that ran once from one that ran twice.
    StoryParse parse = ParseStory(
        "var IsSuccess = false\nvar IsTalked = false\nvar At = \"\"\nvar Fails = 0\n"
        "var Wins = 0\nvar Menus = 0\n"
        "== talk1\nset At = \"talk1\"\ncall TalkDone\n== talk2\nset At = \"talk2\"\ncall TalkDone\n"
        "== talk3\nset At = \"talk3\"\ncall TalkDone\n== Menu\nset Menus += 1\n"
        "== SucessBlock\nset Wins += 1\n== FailBlock2\nset Fails += 1\n",
        "test", "test.story");
    // An EXPECT, because gtest's ASSERT macros return from the function and so cannot stand in a
    // constructor.
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_28>();
    ctrl->allblack = Ref<Object>(black);
    ctrl->BG1container = Ref<Object>(bg1);
    ctrl->BG2container = Ref<Object>(bg2);
    ctrl->Wheel = Ref<Level3ClickableItem>(wheel);
    ctrl->FarrisWheel = Ref<Object>(hub);
    ctrl->FarrisWheelRotateSpot = Ref<Object>(spot);
    ctrl->Bg_Building1 = Ref<Object>(near);
    ctrl->Bg_Building1_SpeedFactor = 0.5f;
    ctrl->lights_container1 = Ref<Object>(lamps1);
    ctrl->lights_container2 = Ref<Object>(lamps2);
    ctrl->People1 = Ref<Object>(people[0]);
    ctrl->People2 = Ref<Object>(people[1]);
    ctrl->People_Breakup = Ref<Object>(people[2]);
    t.app.EndBuild(&level);
    Frame();
  }
  ~Level28Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // The app owns the object and the caller gets a plain pointer. Alpha() reads the sprite without
  // a null check, so it may be asked only about objects made here or given a Sprite some other
  // way.
  Object* Painted(const std::string& name, float alpha) {
    Object& o = t.app.CreateObject(name);
    o.Add<Sprite>().color = glm::vec4(1, 1, 1, alpha);
    return &o;
  }
  void Frame() {
    t.input.BeginFrame();
    t.app.Frame(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands a hair under a whole number
  // loses no frame: 0.1 s is 6 frames and 14.8 s is 888.
  void Seconds(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) Frame();
  }
  std::string At() { return chart->GetStringVariable("At"); }
  int Var(const char* n) { return chart->GetIntegerVariable(n); }
  float Alpha(Object* o) { return o->Get<Sprite>()->color.a; }
  // From the opening to the frame the ride starts in (T = 0).
  void ToTheRide() {
    // The event must wait for the first talk to end, because the level does not listen for the
    // wheel before that. The search for the ride's first frame gives up after 600 frames, or 10 s.
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ctrl->OnForeSayDone();
    Seconds(0.1);
    MyEventManager::TriggerEvent("wheel");
    for (int i = 0; i < 600 && !bg2->activeSelf(); ++i) Frame();
    ASSERT_TRUE(bg2->activeSelf());
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-level28-" + std::to_string(::getpid()));
  test::TestApp t;
  MenuDialog* menu;
  Object *black, *bg1, *bg2, *wheelObject, *hub, *spot, *near, *lamps1, *lamps2;
  Level3ClickableItem* wheel;
  std::vector<Object*> people;
  Flowchart* chart;
  LevelController_28* ctrl;
};

TEST_F(Level28Test, EnteringTheWheelOpensLevelEightAndPictureFourAndPutsTheLampsOut) {
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.Chapter2_MaxLevel, 8);
  EXPECT_TRUE(gc.Chapter2_AlbumState[4]);
  // An ASSERT, since the next check reads index 3 and would run past the end of a shorter list.
  ASSERT_EQ(ctrl->lights.size(), 5u);  // three under the first, the second and its one
  EXPECT_EQ(&*ctrl->lights[3], lamps2);
  for (auto& lamp : ctrl->lights) EXPECT_FALSE(lamp->activeSelf());
  EXPECT_FALSE(wheel->IsCanClick);
}

TEST_F(Level28Test, TheWheelCanBeTouchedOnlyAfterTheFirstTalkAndOnlyOnce) {
  // If this early event were kept, the level would go straight on to talk2 once talk1 ended. The
  // check for talk1 after 0.1 s shows that it is dropped.
  MyEventManager::TriggerEvent("wheel");  // nobody listens yet
  ctrl->OnForeSayDone();
  EXPECT_EQ(At(), "talk1");
  EXPECT_FALSE(wheel->IsCanClick);
  Seconds(0.1);
  EXPECT_TRUE(wheel->IsCanClick);
  EXPECT_EQ(At(), "talk1");  // waiting for the wheel
  MyEventManager::TriggerEvent("wheel");
  // Checked before any frame runs: the event itself takes the wheel away, so a second touch in the
  // same frame finds it closed.
  EXPECT_FALSE(wheel->IsCanClick);
  Seconds(0.1);
  EXPECT_EQ(At(), "talk2");
  Seconds(2.6);
  EXPECT_FALSE(bg1->activeSelf());
  EXPECT_TRUE(bg2->activeSelf());
  EXPECT_EQ(Alpha(people[1]), 0);
  EXPECT_EQ(Alpha(people[2]), 0);
  Seconds(10);
  EXPECT_EQ(At(), "talk3");
  Seconds(0.1);
  EXPECT_EQ(Var("Menus"), 1);
}

TEST_F(Level28Test, TheRideTurnsTheCabinTheCityAndTheDusk) {
  ToTheRide();
  glm::vec3 start = near->transform().position();
  // The later checks compare absolute positions with a computed shift, which holds only if the
  // layer starts at the origin.
  EXPECT_NEAR(glm::length(start), 0, 0.05);
  Seconds(60);
  // Half way: 54 degrees round, from 340 to 286.
  float z = spot->transform().eulerAngles().z;
  // The angle may be reported as negative, for example -74, so it is brought into 0 to 360 before
  // the comparison with 286.
  EXPECT_NEAR(z < 0 ? z + 360 : z, 286, 0.5);
  // The layer moves against the cabin's own displacement, hence the minus sign, and by half of it,
  // the factor set in the fixture.
  glm::vec2 expect =
      -(ctrl->GetDeltaPosByFakeAngle(286) - ctrl->GetDeltaPosByFakeAngle(340)) * 0.5f;
  EXPECT_NEAR(near->transform().position().x, expect.x, 0.02);
  EXPECT_NEAR(near->transform().position().y, expect.y, 0.02);
  EXPECT_LT(near->transform().position().y, -0.3);  // the city sinks as the cabin rises
  // The daylight goes between 310 and 256 degrees. At 286 it has lost 24 of 54 degrees, which
  // leaves an alpha of about 0.56.
  EXPECT_NEAR(Alpha(near), 1 - (310 - 286) / 54.f, 0.02);
  EXPECT_NEAR(Alpha(hub), Alpha(near), 1e-5);
}

TEST_F(Level28Test, TheLampsComeOnFromFifteenSecondsOverTwenty) {
  ToTheRide();
  auto lit = [&] {
    int n = 0;
    for (auto& lamp : ctrl->lights) n += lamp->activeSelf();
    return n;
  };
  // Five lamps over 20 s light at 15, 19, 23, 27 and 31 s. The samples fall at 14.8, 15.1, 23.1
  // and 35.1 s, so the third is taken just after the third lamp.
  Seconds(14.8);
  EXPECT_EQ(lit(), 0);
  Seconds(0.3);
  EXPECT_EQ(lit(), 1);
  Seconds(8);  // 4 s a lamp
  EXPECT_EQ(lit(), 3);
  Seconds(12);
  EXPECT_EQ(lit(), 5);
}

TEST_F(Level28Test, HerHandWinsUntilTheOutcomeIsSettled) {
  ToTheRide();
  Seconds(10.2);
  EXPECT_EQ(Var("Menus"), 1);
  menu->Show();
  MyEventManager::TriggerEvent("girlhand");
  EXPECT_EQ(Var("Wins"), 1);
  EXPECT_FALSE(menu->visible());
  Seconds(1.1);
  EXPECT_EQ(Alpha(people[0]), 0);
  EXPECT_EQ(Alpha(people[1]), 1);
  // Once the outcome is settled, the same touch must not run the winning block again, so Wins
  // stays at 1.
  ctrl->OnGameDone();
  MyEventManager::TriggerEvent("girlhand");
  EXPECT_EQ(Var("Wins"), 1);
  // The dark still comes at 110 s, but not the failure.
  Seconds(110 - 11.3);
  // The ride has now run 10.2 + 1.1 + 98.7 = 110 s, the last moment at which the cover is still
  // clear.
  EXPECT_EQ(Alpha(black), 0);
  Seconds(2.2);
  EXPECT_EQ(Alpha(black), 1);
  // This brings the ride to 116.2 s, past the 115 s at which an unsettled ride fails.
  Seconds(4);
  EXPECT_EQ(Var("Fails"), 0);
}

TEST_F(Level28Test, WithoutHerHandTheScreenDarkensAt110AndTheFailureComesAt115) {
  ToTheRide();
  Seconds(109.9);
  EXPECT_EQ(Alpha(black), 0);
  EXPECT_EQ(Var("Fails"), 0);
  Seconds(0.2);
  EXPECT_TRUE(menu->options().empty());
  MyEventManager::TriggerEvent("girlhand");  // no longer heard
  EXPECT_EQ(Var("Wins"), 0);
  // Counting frames measures when the failure comes: from 110.1 s it should take about 294 frames.
  // The limit of 600 ends the loop if it never does.
  int frames = 0;
  while (Var("Fails") == 0 && frames < 600) {
    Frame();
    ++frames;
  }
  EXPECT_NEAR(110.1 + frames / 60.0, 115, 0.05);
}

// The level's exits of the chapter's ending table.
TEST_F(Level28Test, TheExitsGoOnOrBreakOffAtEightByWhetherTheyTalked) {
  struct Case {
    bool success, talked;
    const char* scene;
    int endLevel;
  };
  for (Case c : {Case{true, true, "level2-9", 0}, Case{false, true, "Level2_Ending2", 8},
                 Case{false, false, "Level2_Ending1", 8}}) {
    SCOPED_TRACE(c.scene);
    // Cleared for each case, so that an 8 left by the case before cannot pass for this one's, and
    // a 0 shows that success records no end level.
    GameController::instance().Chapter2EndLevel = 0;
    chart->SetBooleanVariable("IsSuccess", c.success);
    chart->SetBooleanVariable("IsTalked", c.talked);
    ctrl->NextLevel();
    EXPECT_EQ(t.app.pendingScene(), c.scene);
    EXPECT_EQ(GameController::instance().Chapter2EndLevel, c.endLevel);
  }
}

TEST_F(Level28Test, AStartAbove310KeepsTheSceneryInDaylight) {
  spot->transform().SetLocalEulerAngles({0, 0, 320});
  // Called directly, with no ride running. The fade's slope would give about 1.19 at 320 degrees
  // and -0.11 at 250, so both results must be held to the range 0 to 1.
  ctrl->UpdateBgColor();
  EXPECT_EQ(Alpha(near), 1);
  spot->transform().SetLocalEulerAngles({0, 0, 250});
  ctrl->UpdateBgColor();
  EXPECT_EQ(Alpha(near), 0);
}

}  // namespace
}  // namespace sg
