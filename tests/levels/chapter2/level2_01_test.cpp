// Level 2-1: tap her, then drag him along the sofa to her side.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/level2_01_first_flat.h"
#include "levels/chapter2/level2_01_girl_tap.h"
#include "levels/chapter2/level2_01_sofa_drag.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::CheckSays;

using BoyState = DropItemController_21::BoyState;
using GirlState = GirlController_21::GirlState;

struct Paint : Component, Tintable {
  glm::vec4 colour{1, 1, 1, 0};
  glm::vec4 tint() const override { return colour; }
  void SetTint(const glm::vec4& c) override { colour = c; }
};

struct Counter : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// A 1920x1080 screen over the flat: screen (960 + 100 x, 540 + 100 y) is world (x, y). He sits
// at (4, 0) and is dragged left along the sofa to her side at (0, 0); she sits at (-4, 0).
class Level21Test : public ::testing::Test {
 protected:
  Level21Test() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();  // one game state for the whole test program
    gc.IsGamePaused = false;
    gc.Chapter2EndLevel = 0;
    gc.Chapter2_MaxLevel = 0;
    gc.Chapter2_AlbumState = {};
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    arrivals = &t.app.CreateObject("Counter").Add<Counter>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();

    t.app.CreateObject("HerSide").transform().SetPosition({0, 0, 0});
    Object& boyObj = t.app.CreateObject("Boy");
    boyObj.transform().SetPosition({4, 0, 0});
    for (const char* n : {"tv", "girl", "radio", "stand"})
      boyArt.push_back(&t.app.CreateObject(std::string("boy-") + n).Add<Paint>());
    boyArt[0]->colour.a = 1;  // he starts on the match
    Object& girlObj = t.app.CreateObject("Girl");
    girlObj.transform().SetPosition({-4, 0, 0});
    for (const char* n : {"radio", "boy"})
      girlArt.push_back(&t.app.CreateObject(std::string("girl-") + n).Add<Paint>());
    girlArt[0]->colour.a = 1;
    Object& level = t.app.CreateObject("Level");

    boyObj.Add<BoxCollider2D>().size = {2, 2};
    boy = &boyObj.Add<DropItemController_21>();
    boy->TargetPos = Ref<Object>(t.app.Find("HerSide"));
    boy->boy_facetv = Ref<Object>(&boyArt[0]->object());
    boy->boy_facegirl = Ref<Object>(&boyArt[1]->object());
    boy->boy_faceradio = Ref<Object>(&boyArt[2]->object());
    boy->boy_stand = Ref<Object>(&boyArt[3]->object());
    girlObj.Add<BoxCollider2D>().size = {2, 2};
    girl = &girlObj.Add<GirlController_21>();
    girl->girl_faceradio = Ref<Object>(&girlArt[0]->object());
    girl->girl_faceboy = Ref<Object>(&girlArt[1]->object());
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(
        "var SayHiRan = false\nvar SuccessRan = false\n== SayHi\nset SayHiRan = true\nwait 60s\n"
        "== Success\nset SuccessRan = true\nwait 60s\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_21>();
    ctrl->Boy = Ref<DropItemController_21>(boy);
    ctrl->Girl = Ref<GirlController_21>(girl);
    t.app.EndBuild(&level);
    t.Frames(1);
    MyEventManager::StartListening("BoyStayWithGirl", Listen(arrivals, &Counter::Heard));
  }
  ~Level21Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  static glm::vec2 Screen(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  void TapHer() {
    t.input.PressFinger(0, Screen(-4, 0));
    Frame();
    t.input.ReleaseFinger(0, Screen(-4, 0));
    Frame();
  }
  // Takes hold of him at his middle; the finger stays down.
  void Grab() {
    t.input.PressFinger(0, Screen(4, 0));
    Frame();
  }
  void MoveTo(float x, float y) {
    t.input.MoveFinger(0, Screen(x, y));
    Frame();
  }
  void Release(float x) {
    t.input.ReleaseFinger(0, Screen(x, 0));
    Frame();
  }
  // Through the tap and the greeting, up to where he may be dragged.
  void ToTheDrag() {
    TapHer();
    ctrl->OnForeSayDone();
    Frame();
    ctrl->SayingIsDone();
    Frame();
  }
  float X() const { return boy->transform().position().x; }
  float A(std::vector<Paint*>& art, int i) const { return art[i]->colour.a; }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-chapter2-" + std::to_string(::getpid()));
  test::TestApp t;
  PointerDispatch dispatch{t.app};
  DropItemController_21* boy;
  GirlController_21* girl;
  LevelController_21* ctrl;
  Flowchart* chart;
  MenuDialog* menu;
  Counter* arrivals;
  std::vector<Paint*> boyArt, girlArt;  // boy: tv, girl, radio, stand; girl: radio, boy
};

TEST_F(Level21Test, EnteringTheFlatOpensChapterTwoAndItsFirstPicture) {
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.Chapter2_MaxLevel, 1);
  EXPECT_TRUE(gc.Chapter2_AlbumState[0]);
  EXPECT_FALSE(gc.Chapter2_AlbumState[1]);
}

TEST_F(Level21Test, ATapDuringTheOpeningTalkCountsAndTheGreetingWaitsForItsEnd) {
  TapHer();  // before the main sequence starts
  EXPECT_TRUE(girl->IsAlreadyTriggered);
  EXPECT_FALSE(chart->GetBooleanVariable("SayHiRan"));
  ctrl->OnForeSayDone();
  EXPECT_TRUE(ctrl->IsCanBeClicked);
  EXPECT_TRUE(chart->GetBooleanVariable("SayHiRan"));  // the wait ended at once
  EXPECT_FALSE(girl->IsCanClicked);
  t.Seconds(2);
  EXPECT_FALSE(boy->IsCanDrag);  // not while she says hello
  ctrl->SayingIsDone();
  Frame();
  EXPECT_TRUE(boy->IsCanDrag);
  EXPECT_TRUE(boy->IsPingpongstate);
}

TEST_F(Level21Test, WithoutHerTapNothingGoesOn) {
  ctrl->OnForeSayDone();
  t.Seconds(3);
  EXPECT_FALSE(chart->GetBooleanVariable("SayHiRan"));
  TapHer();
  EXPECT_TRUE(chart->GetBooleanVariable("SayHiRan"));
}

TEST_F(Level21Test, DraggingRightOfHisSeatKeepsHimThereAndLeftMovesHimAlongTheSofa) {
  ToTheDrag();
  Grab();
  MoveTo(6, 2);  // to his right and above: he stays on his seat, exactly
  EXPECT_EQ(boy->transform().position(), glm::vec3(4, 0, 0));
  MoveTo(2, 3);  // off the line: he takes the foot of it
  EXPECT_NEAR(X(), 2, 1e-4);
  EXPECT_NEAR(boy->transform().position().y, 0, 1e-4);
  // From the first drag the drawings follow the distance: half-way, half looking, half up.
  EXPECT_FALSE(boy->IsPingpongstate);
  EXPECT_NEAR(A(boyArt, 1), 0.5f, 1e-3);
  EXPECT_NEAR(A(boyArt, 3), 0.5f, 1e-3);
  EXPECT_EQ(A(boyArt, 0), 0);
}

TEST_F(Level21Test, ArrivingTakesAStrictlySmallerXAndHappensOnce) {
  ToTheDrag();
  Grab();
  MoveTo(0, 0);  // exactly at her side: not yet
  EXPECT_TRUE(boy->IsCanDrag);
  EXPECT_EQ(arrivals->heard, 0);
  menu->SetVisible(true);  // an answer menu the story shows while he is dragged
  MoveTo(-0.5f, 0);
  EXPECT_EQ(arrivals->heard, 1);
  EXPECT_FALSE(boy->IsCanDrag);
  EXPECT_EQ(boy->state, BoyState::standbygirl);
  EXPECT_EQ(boy->transform().position(), glm::vec3(0, 0, 0));  // snapped to her side
  EXPECT_TRUE(ctrl->IsBoyStayWithGirl);
  EXPECT_FALSE(menu->visible());
  MoveTo(-2, 0);
  Release(-2);
  t.Seconds(0.5);
  EXPECT_EQ(boy->transform().position(), glm::vec3(0, 0, 0));  // neither drag nor slide-back
  EXPECT_EQ(arrivals->heard, 1);
}

TEST_F(Level21Test, LetGoHalfWayHeSlidesBackAtFiveUnitsASecond) {
  ToTheDrag();
  Grab();
  MoveTo(2, 0);
  Release(2);
  float before = X();
  t.Seconds(0.2);
  EXPECT_NEAR(X() - before, 5 * 0.2f, 0.1f);
  EXPECT_NEAR(A(boyArt, 3), (X() - 0) / 4 * 0 + (4 - X()) / 4, 1e-3);  // the blend follows him
  t.Seconds(1);
  EXPECT_EQ(X(), 4);
  EXPECT_NEAR(A(boyArt, 1), 1, 1e-3);
}

TEST_F(Level21Test, TogetherHeSitsThenSheLooksAtHimAndBackAndThenSuccess) {
  ToTheDrag();
  Grab();
  MoveTo(2, 0);
  MoveTo(-1, 0);
  Release(-1);
  // He sits 1 s after arriving: the change waits 1 s more and cross-fades over 1 s.
  t.Seconds(2.9);
  EXPECT_NE(boy->state, BoyState::sitbygirl);
  t.Seconds(0.3);
  EXPECT_EQ(boy->state, BoyState::sitbygirl);
  EXPECT_EQ(A(boyArt, 2), 1);
  EXPECT_EQ(A(boyArt, 3), 0);
  t.Seconds(1.9);  // 5.1 s: she has turned to him
  EXPECT_EQ(girl->state, GirlState::watchboy);
  EXPECT_FALSE(chart->GetBooleanVariable("SuccessRan"));
  t.Seconds(2);  // 7.1 s
  EXPECT_TRUE(chart->GetBooleanVariable("SuccessRan"));
  t.Seconds(0.1);
  EXPECT_EQ(girl->state, GirlState::watchradio);
  EXPECT_EQ(A(girlArt, 0), 1);
}

TEST_F(Level21Test, AFlickStraightToHerStillStopsHisGlancing) {
  ToTheDrag();
  Grab();
  MoveTo(-1, 0);  // his first drag frame already passes her side
  Release(-1);
  EXPECT_FALSE(boy->IsPingpongstate);
  t.Seconds(1 + 2.2 + 8);  // he sits, and nothing turns him back to the TV
  EXPECT_EQ(boy->state, BoyState::sitbygirl);
  EXPECT_EQ(A(boyArt, 2), 1);
  EXPECT_EQ(A(boyArt, 0), 0);
}

TEST_F(Level21Test, APoseChangeHoldsForItsTimeThenFadesOverASecond) {
  boy->SetState(BoyState::watchtv, 1);  // the pose he already shows: nothing changes
  Frame();
  EXPECT_EQ(A(boyArt, 0), 1);
  EXPECT_EQ(A(boyArt, 1), 0);
  boy->SetState(BoyState::watchgirl, 1);
  t.Seconds(0.95);
  EXPECT_EQ(A(boyArt, 0), 1);
  EXPECT_EQ(A(boyArt, 1), 0);
  t.Seconds(0.5);  // 1.45 s after asking: 0.45 of the way through the fade
  EXPECT_NEAR(A(boyArt, 1), 0.45f, 0.03f);
  EXPECT_NEAR(A(boyArt, 0), 0.55f, 0.03f);
  EXPECT_EQ(boy->state, BoyState::watchtv);
  t.Seconds(0.6);
  EXPECT_EQ(boy->state, BoyState::watchgirl);
  EXPECT_EQ(A(boyArt, 1), 1);
  EXPECT_EQ(A(boyArt, 0), 0);
}

TEST_F(Level21Test, ATurnBackAskedForWhileTheFirstTurnStillFadesIsNotLost) {
  girl->SetState(GirlState::watchboy, 1);
  t.Seconds(1.5);  // she is half-way round to him
  girl->SetState(GirlState::watchradio, 1);
  t.Seconds(0.6);
  EXPECT_EQ(girl->state, GirlState::watchboy);
  t.Seconds(1.5);
  EXPECT_EQ(girl->state, GirlState::watchradio);
  EXPECT_EQ(A(girlArt, 0), 1);
  EXPECT_EQ(A(girlArt, 1), 0);
}

TEST_F(Level21Test, WhileWaitingHeGlancesAtHerAndBackAtTheMatch) {
  ToTheDrag();
  EXPECT_EQ(boy->state, BoyState::watchtv);
  // 1.5 s looking, then a 1 s hold and a 1 s fade to the TV from where he is (the TV already).
  // He starts on watchtv, so the first change is a no-op; 4 s later he turns to her.
  t.Seconds(1.5 + 4 + 2.2);
  EXPECT_EQ(boy->state, BoyState::watchgirl);
  t.Seconds(1.5 + 2);
  EXPECT_EQ(boy->state, BoyState::watchtv);
}

TEST_F(Level21Test, WhileThePanelIsOpenHerSwellStandsStillButTapAndDragStillWork) {
  t.input.SetHover(Screen(-4, 0), true);
  t.Seconds(0.02);
  float swelling = girl->transform().localScale().x;
  EXPECT_GT(swelling, 1);
  GameController::instance().IsGamePaused = true;
  t.Seconds(0.02);
  EXPECT_EQ(girl->transform().localScale().x, swelling);
  t.input.SetHover(Screen(9, 0), true);
  ToTheDrag();
  EXPECT_TRUE(chart->GetBooleanVariable("SayHiRan"));
  Grab();
  MoveTo(2, 0);
  Release(2);
  float before = X();
  t.Seconds(0.1);
  EXPECT_GT(X(), before);
}

TEST_F(Level21Test, TheBadEndTurnsHimBackRecordsTheBreakAndLeavesForTheEnding) {
  ToTheDrag();
  t.Seconds(1.5 + 4 + 2.2);  // he is looking at her
  ctrl->OnBadEnd();
  EXPECT_FALSE(boy->IsPingpongstate);
  t.Seconds(2.1);
  EXPECT_EQ(boy->state, BoyState::watchtv);
  EXPECT_EQ(A(boyArt, 0), 1);
  // Dragged during the bad end's talk, he no longer comes: the good end cannot follow it.
  Grab();
  MoveTo(-1, 0);
  Release(-1);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(arrivals->heard, 0);
  ctrl->BadEnd();
  EXPECT_EQ(GameController::instance().Chapter2EndLevel, 1);
}

TEST_F(Level21Test, TheFootOfThePerpendicularLiesOnTheLine) {
  struct Case {
    glm::vec3 pt, foot;
  };
  glm::vec3 from{4, -1, 0}, to{0, 1, 0};
  for (Case c :
       {Case{{4, -1, 0}, {4, -1, 0}}, Case{{1, 3, 0}, {0, 1, 0}}, Case{{3, 2, 5}, {2, 0, 0}}}) {
    glm::vec3 f = DropItemController_21::GetFootOfPerpendicular(c.pt, from, to);
    EXPECT_NEAR(glm::distance(f, c.foot), 0, 1e-5) << c.pt.x << "," << c.pt.y;
  }
  // No line at all: he stays where the line would begin, never at a point made of nothing.
  EXPECT_EQ(DropItemController_21::GetFootOfPerpendicular({1, 2, 3}, from, from), from);
}

TEST_F(Level21Test, TheCheckRefusesAPoseWithoutItsDrawing) {
  auto both = [&] {
    std::vector<std::string> said = CheckSays(*boy);
    for (std::string& s : CheckSays(*girl)) said.push_back(std::move(s));
    return said;
  };
  EXPECT_TRUE(both().empty());
  boy->boy_stand = Ref<Object>();
  girl->girl_faceboy = Ref<Object>();
  std::vector<std::string> said = both();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("boy_stand"), std::string::npos);
  EXPECT_NE(said[1].find("girl_faceboy"), std::string::npos);
}

TEST_F(Level21Test, TheCheckRefusesASofaOfNoLengthOrOneRunningRight) {
  struct Case {
    glm::vec3 target;
    bool ok;
  };
  for (Case c : {Case{{0, 0, 0}, true}, Case{{4, 0, 0}, false}, Case{{6, 0, 0}, false},
                 Case{{4, 2, 0}, false}}) {
    SCOPED_TRACE(c.target.x);
    t.app.Find("HerSide")->transform().SetPosition(c.target);
    EXPECT_EQ(CheckSays(*boy).empty(), c.ok);
  }
}

}  // namespace
}  // namespace sg
