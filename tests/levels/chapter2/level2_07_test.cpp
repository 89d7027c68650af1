// Level 2-7: the drive from the parked car's thoughts to the Ferris wheel, its exits, and the
// scrolling layers, the push under the finger, the bubbles and the wheel.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/register.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/level2_07_car_ride.h"
#include "levels/chapter2/level2_07_scenery.h"
#include "levels/chapter2/level2_07_thoughts.h"
#include "levels/chapter2/register.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::CheckSays;

// A 1920x1080 screen over the car: screen (960 + 100 x, 540 + 100 y) is world (x, y). The far
// layer scrolls at 2 units a second at full speed and carries the wheel's marker from x -16;
// its copy sits one screen width behind. The talks end at once, but for the one on the road,
// which takes 3 s: long enough for the marker to pass the wheel's window once.
class Level27Test : public ::testing::Test {
 protected:
  Level27Test() {
    // The registry is reached through a global Get() and outlives the fixture, which is built anew
    // for every test, so the types go in once per process. They go in before the templates below
    // are parsed, since those name their components by type.
    static bool registered = false;
    if (!registered) {
      RegisterRenderTypes(TypeRegistry::Get());
      RegisterPhysicsTypes(TypeRegistry::Get());
      RegisterChapter2Types(TypeRegistry::Get());
    }
    registered = true;
    log::SetEcho(false);
    InstallAnimation(t.app);
    InstallPhysics(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    // A value other than 0 lets the exit test tell an exit that leaves the number alone from one
    // that writes it.
    gc.Chapter2EndLevel = 3;  // left by an earlier break in this run of the game
    gc.Chapter2_MaxLevel = 0;
    bubble.emplace("Bubble", *ParseYaml("name: Bubble\nRigidbody2D: {gravityScale: 0}\n"
                                        "BoxCollider2D: {size: [2, 1]}\n"
                                        "Thought27: {Sprite1: a, Sprite2: b, Sprite3: c}\n",
                                        "test", nullptr));
    wheel.emplace("Wheel", *ParseYaml("name: Wheel\n", "test", nullptr));
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    day = &t.app.CreateObject("Day");
    night = &t.app.CreateObject("Night");
    // The layers hang under the night, so the night has to exist first. The marker in turn hangs
    // under the far layer, which is what makes it travel when that layer scrolls.
    layers[0] = Layer("Far", 2);
    layers[1] = Layer("Near", 4);
    layers[2] = Layer("Lamps", 8);
    marker = &t.app.CreateObject("WheelPos");
    marker->SetParent(&layers[0]->object(), false);
    marker->transform().SetLocalPosition({-16, 1, 0});
    night->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      spawns.push_back(&t.app.CreateObject("Spawn" + std::to_string(i)));
      spawns.back()->transform().SetPosition({-5.f + 5.f * float(i), 2, 0});
    }
    Object& level = t.app.CreateObject("Level");
    // Every reference of the controller is set before EndBuild. By the end of the frame that
    // follows, the controller has read the marker's place and taken over the layers' speeds, so a
    // value changed later in a test does not reach those kept copies.
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(
        "var IsSuccess = false\nvar Talks = 0\nvar Menus = 0\nvar Wins = 0\n"
        "== StopMusic\n== Black1\nset Talks += 1\ncall TalkDone\n"
        "== Black2\nset Talks += 1\nwait 3s\ncall TalkDone\n== Black3\nset Talks += 1\ncall "
        "TalkDone\n"
        "== MenuBlock\nset Menus += 1\n== SucessBlock\nset Wins += 1\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_27>();
    ctrl->DayObjContainer = Ref<Object>(day);
    ctrl->NightObjContainer = Ref<Object>(night);
    ctrl->NightObj_Building = Ref<BGScroller>(layers[0]);
    ctrl->NightObj_Building2 = Ref<BGScroller>(layers[1]);
    ctrl->NightObj_Light = Ref<BGScroller>(layers[2]);
    ctrl->ThoughtOrigins = {TemplateRef{&*bubble}};
    for (Object* s : spawns) ctrl->ThoughtGeneratePos.emplace_back(s);
    ctrl->wheelobj = TemplateRef{&*wheel};
    ctrl->wheelPos = Ref<Object>(marker);
    t.app.EndBuild(&level);
    Frame();
  }
  ~Level27Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // Builds one scrolling layer with its speed at full drive. The copy stands at -19.2 because 1920
  // pixels at 100 to the unit are 19.2 units; the repeat that the layer test expects has the same
  // length.
  BGScroller* Layer(const std::string& name, float speed) {
    Object& o = t.app.CreateObject(name);
    o.SetParent(night, false);
    auto* layer = &o.Add<BGScroller>();
    layer->speed = speed;
    layer->switchtype = 1;
    Object& copy = t.app.CreateObject("Copy");
    copy.SetParent(&o, false);
    copy.transform().SetLocalPosition({-19.2f, 0, 0});
    return layer;
  }
  void Frame() {
    t.input.BeginFrame();
    t.app.Frame(1.0 / 60);
  }
  // Rounds to the nearest whole frame: 1.05 s is 63 frames. Without the added half, a product that
  // lands a hair under a whole number, as 4.1 * 60 can, would lose a frame to the cut.
  void Seconds(double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) Frame();
  }
  int Var(const char* name) { return chart->GetIntegerVariable(name); }
  // Null until a wheel hangs under the far layer, which is how the drive test tells that it has
  // not come yet.
  Object* Wheel() { return layers[0]->object().Find("wheel"); }
  // Counts the bubbles still switched on. Entries stay in the list after they are put away, so its
  // size alone does not say this, and an empty reference counts as none.
  int ActiveThoughts() {
    int n = 0;
    for (auto& th : ctrl->Thoughts) n += th && th->activeSelf();
    return n;
  }

  // The process id keeps test processes that run side by side out of each other's save folder,
  // which the destructor deletes whole.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-level27-" + std::to_string(::getpid()));
  test::TestApp t;
  // Filled in the constructor's body, after the types are registered. The controller is given
  // their addresses, so they must not be filled again while a test runs.
  std::optional<Template> bubble, wheel;
  Object *day, *night, *marker;
  BGScroller* layers[3];
  std::vector<Object*> spawns;
  Flowchart* chart;
  LevelController_27* ctrl;
};

TEST_F(Level27Test, TheCarStartsAtRestWithTheLayersSpeedsKeptForFullSpeed) {
  EXPECT_EQ(GameController::instance().Chapter2_MaxLevel, 7);
  // The marker's local x is also its world x, because the night and the far layer both stand at
  // the origin when it is read.
  EXPECT_FLOAT_EQ(ctrl->wheelPosOringalWorlPos, -16);
  EXPECT_FLOAT_EQ(ctrl->NightObj_BuildingFactor, 2);
  EXPECT_FLOAT_EQ(ctrl->NightObj_LightFactor, 8);
  for (BGScroller* l : layers) EXPECT_EQ(l->speed, 0);
}

// From the first thought to the menu beside the wheel, in the Part's order of steps.
TEST_F(Level27Test, TheDriveRunsFromTheThoughtsThroughTheNightToTheWheel) {
  ctrl->OnForeSayDone();
  EXPECT_EQ(ctrl->Thoughts.size(), 1u);
  EXPECT_EQ(ctrl->Thoughts[0]->transform().position(), spawns[0]->transform().position());
  // The waits add up along one timeline: 3 bubbles by 4.1 s, 9 by 12.1 s, night by 27.1 s. The odd
  // tenths put each look just past a step and not on it, so changing one wait shifts all the
  // checks after it.
  Seconds(4.1);
  EXPECT_EQ(ctrl->Thoughts.size(), 3u);
  Seconds(8);
  EXPECT_EQ(ctrl->Thoughts.size(), 9u);
  Seconds(15);  // nightfall
  EXPECT_EQ(ActiveThoughts(), 0);
  EXPECT_FALSE(day->activeSelf());
  EXPECT_TRUE(night->activeSelf());
  Seconds(1.1);
  EXPECT_EQ(Var("Talks"), 1);
  EXPECT_GT(ctrl->CarSpeed, 0);  // the ignition has no length without its sound: straight off
  Seconds(2.1);
  EXPECT_FLOAT_EQ(ctrl->CarSpeed, 1);
  EXPECT_FLOAT_EQ(layers[1]->speed, 4);
  // The marker passes the window 4.5 to 5.5 units along while they talk, and the wheel waits
  // for the layer to come round again (19.2 units later).
  Seconds(3.5);
  EXPECT_EQ(Var("Talks"), 2);
  EXPECT_EQ(Wheel(), nullptr);
  // Speeding up covers 2 units of the far layer and the time since then about 7 more, so the
  // marker is some 9 units along here. The window comes round at 19.2 + 4.5 = 23.7, about 7 s away
  // at 2 units a second. The cap of 12 s ends the loop if no wheel ever comes.
  int frames = 0;
  while (!Wheel() && frames < 60 * 12) {
    Frame();
    ++frames;
  }
  // An assertion that stops the test, because the lines below read through the pointer.
  ASSERT_NE(Wheel(), nullptr);
  EXPECT_GT(frames / 60.0, 6.5);  // a whole round of the layer later, not a frame after the talk
  // Read in the very frame the wheel appears; it rides on the layer, so a few frames later it
  // would have left the range of -11.5 to -10.5.
  float at = Wheel()->transform().position().x;
  EXPECT_GT(at, -16 + 4.5f);
  EXPECT_LT(at, -16 + 5.5f);
  // Braking from 1 to 0 at 0.15 a second takes 1 / 0.15 = 6.67 s, which the 6.8 s just cover.
  Seconds(4 + 6.8);
  EXPECT_FLOAT_EQ(ctrl->CarSpeed, 0);
  EXPECT_EQ(layers[0]->speed, 0);
  EXPECT_EQ(Var("Talks"), 3);
  EXPECT_EQ(Var("Menus"), 1);
  // Touching the wheel wins once; a second touch does nothing.
  MyEventManager::TriggerEvent("wheel");
  MyEventManager::TriggerEvent("wheel");
  EXPECT_EQ(Var("Wins"), 1);
}

TEST_F(Level27Test, TheWheelAfterGoingHomeIsIgnored) {
  ctrl->BadEndHandle();
  // Connected by hand, since no drive has run here to bring the wheel. The event therefore does
  // reach the handler, and it is the handler that must refuse after the bad end.
  MyEventManager::StartListening("wheel", Listen(ctrl, &LevelController_27::GoodEndHandle));
  MyEventManager::TriggerEvent("wheel");
  EXPECT_EQ(Var("Wins"), 0);
}

// The level's own exits of the chapter's ending table.
TEST_F(Level27Test, TheExitsGoOnToTheWheelOrBreakOffAtSeven) {
  struct Case {
    bool success;
    const char* scene;
    int endLevel;
  };
  for (Case c : {Case{true, "level2-8", 3}, Case{false, "Level2_Ending1", 7}}) {
    SCOPED_TRACE(c.scene);
    // Set again for each case: going on must leave the 3 as it is, while breaking off must replace
    // it with 7.
    GameController::instance().Chapter2EndLevel = 3;
    chart->SetBooleanVariable("IsSuccess", c.success);
    ctrl->NextLevel();
    EXPECT_EQ(t.app.pendingScene(), c.scene);
    EXPECT_EQ(GameController::instance().Chapter2EndLevel, c.endLevel);
  }
}

TEST_F(Level27Test, TheCarSpeedsUpInTwoSecondsAndSlowsDownInAboutSeven) {
  // Counts the frames until the speed equals the target exactly, so the routine has to land on the
  // target and not merely come near it. If it never does, the cap returns 20 s and the comparison
  // fails. The second call starts from the speed the first one left, so their order matters.
  auto timeTo = [&](float target, float accelerate) {
    ctrl->StartRoutine(ctrl->CarSpeedTo(target, accelerate));
    int frames = 0;
    while (ctrl->CarSpeed != target && frames < 60 * 20) {
      Frame();
      ++frames;
    }
    return frames / 60.0;
  };
  EXPECT_NEAR(timeTo(1, 0.5f), 2, 0.05);
  EXPECT_FLOAT_EQ(layers[2]->speed, 8);
  EXPECT_NEAR(timeTo(0, 0.15f), 6.67, 0.05);
  for (BGScroller* l : layers) EXPECT_EQ(l->speed, 0);
}

TEST_F(Level27Test, ALayerJumpsBackAfterOneRepeat) {
  // The fixture leaves the night switched off, and its layers with it; the frame lets the layer
  // work out its repeat before it is read.
  night->SetActive(true);
  Frame();
  BGScroller* far = layers[0];
  EXPECT_FLOAT_EQ(far->SwitchPos.x, 19.2f);
  far->speed = 6;
  // 6 * 3.1 = 18.6 is still short of the repeat at 19.2. The next 0.2 s would bring it to 19.8, so
  // it has jumped by then and stands within 0.6 of its start.
  Seconds(3.1);  // 18.6 along
  EXPECT_NEAR(far->transform().position().x, 18.6f, 0.05);
  Seconds(0.2);
  EXPECT_LT(far->transform().position().x, 1);
}

TEST_F(Level27Test, ThePushFollowsOneFingerAndStopsForTwo) {
  Object& push = t.app.CreateObject("Push");
  auto& field = push.Add<PointEffector2D>();
  push.Add<PointEffector27>();
  t.input.PressFinger(0, {960 + 300, 540 + 200});
  t.app.Frame(1.0 / 60);
  EXPECT_EQ(field.forceMagnitude, 3);
  EXPECT_NEAR(push.transform().position().x, 3, 1e-3);
  EXPECT_NEAR(push.transform().position().y, 2, 1e-3);
  t.input.BeginFrame();
  t.input.PressFinger(1, {100, 100});
  // The first finger moves to the middle of the screen, world (0, 0), along with the second one's
  // press. Had the push still followed it, x would be 0 and not 3.
  t.input.MoveFinger(0, {960, 540});
  t.app.Frame(1.0 / 60);
  EXPECT_EQ(field.forceMagnitude, 0);
  EXPECT_NEAR(push.transform().position().x, 3, 1e-3);  // stays where it was
}

TEST_F(Level27Test, ABubbleTurnsThroughItsThoughtsUntilItIsPutAway) {
  ctrl->Addthought("4", 1, 1);
  auto* thought = ctrl->Thoughts[0]->Get<Thought27>();
  EXPECT_EQ(thought->ThoughtId, "4");
  std::vector<int> seen;
  // Looks at 0, 1.05, 2.1 and 3.15 s, each a little past a whole second, and the fourth look finds
  // the first thought again.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(int(thought->state));
    Seconds(1.05);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
  auto* body = ctrl->Thoughts[0]->Get<Rigidbody2D>();
  float before = body->velocity().y;
  // The bubble's gravity scale is 0, so the gain in upward speed comes from the touch and not from
  // falling or floating.
  thought->OnMouseDown();
  Seconds(0.05);
  EXPECT_GT(body->velocity().y, before + 1);
}

// Each thought takes any of the bubbles, the last one among them.
TEST_F(Level27Test, TheThoughtsTakeEveryOneOfTheBubbles) {
  std::optional<Template> other;
  other.emplace("Other", *ParseYaml("name: Other\nRigidbody2D: {gravityScale: 0}\n"
                                    "Thought27: {Sprite1: a, Sprite2: b, Sprite3: c}\n",
                                    "test", nullptr));
  ctrl->ThoughtOrigins = {TemplateRef{&*bubble}, TemplateRef{&*other}};
  std::set<std::string> made;
  // With two bubbles drawn evenly, 40 draws would miss one of them about once in 2^39 runs, so a
  // missing name means that it cannot be drawn.
  for (int i = 0; i < 40; ++i) {
    ctrl->Addthought("1", 4, 0);
    made.insert(ctrl->Thoughts.back()->name());
  }
  EXPECT_EQ(made, (std::set<std::string>{"Bubble", "Other"}));
}

TEST_F(Level27Test, TheWheelKeepsItsCabinsOnItsRim) {
  Object& w = t.app.CreateObject("TheWheel");
  w.transform().SetPosition({2, 1, 0});
  t.app.BeginBuild();
  Object& hub = t.app.CreateObject("Hub");
  hub.SetParent(&w, false);
  Object& rim = t.app.CreateObject("Rim");
  rim.SetParent(&w, false);
  auto& anim = w.Add<MyWheelAnimation>();
  // The bare wheel template serves as a cabin, because only the cabins' number and places are
  // looked at.
  anim.OriginalCar = TemplateRef{&*wheel};
  anim.OrignalPoint = Ref<Object>(&hub);
  anim.RotateParts = Ref<Object>(&rim);
  anim.CarNum = 6;
  anim.Radius = 2;
  anim.RotateSpeed = 30;
  t.app.EndBuild(&w);
  Seconds(1);
  ASSERT_EQ(anim.Cars.size(), 6u);
  // The distance is taken from the wheel's own centre after a second of turning, so it holds at
  // any angle. The rim has turned 30 degrees a second * 1 s = 30 by then.
  for (auto& cabin : anim.Cars)
    EXPECT_NEAR(glm::distance(cabin->transform().position(), glm::vec3(2, 1, 0)), 2, 1e-3);
  EXPECT_NEAR(rim.transform().localEulerAngles().z, 30, 1);
}

TEST_F(Level27Test, TheContentCheckWantsThreeSpawnPointsAndTheWheel) {
  auto check = [&] { return CheckSays(*ctrl).size(); };
  EXPECT_EQ(check(), 0u);
  // The faults pile up: the missing spawn point is not put back, so emptying the wheel raises the
  // count from 1 to 2 and shows that the check does not stop at its first finding.
  ctrl->ThoughtGeneratePos.pop_back();
  EXPECT_EQ(check(), 1u);
  ctrl->wheelobj = {};
  EXPECT_EQ(check(), 2u);
}

}  // namespace
}  // namespace sg
