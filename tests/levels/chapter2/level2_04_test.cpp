// Level 2-4: the music box's needle, the turning by touch, the blinking parts and the repair.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/install.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/render/lit_mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/level2_04_box_parts.h"
#include "levels/chapter2/level2_04_music_box.h"
#include "levels/chapter2/level2_04_repair.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::Paint;

struct Counter : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// The swing, frame by frame: when the first tick comes depends on the frame time, the speed on
// how far out the needle is, and it never strays more than a step past either end.
TEST(NeedleSwing, TicksInTheMiddleBandAndSlowsTowardsTheEnds) {
  struct {
    float dt;
    int firstTickFrame;  // counting the first frame as 1
  } cases[] = {{1 / 60.f, 2}, {1 / 30.f, 0}};
  for (auto& c : cases) {
    NeedleSwing s;
    int first = 0, ticks = 0;
    float pos = 0;
    for (int frame = 1; frame <= int(6 / c.dt); ++frame) {
      if (s.Tick()) {
        ++ticks;
        if (!first) first = frame;
      }
      pos += s.Turn(c.dt);
      EXPECT_LE(std::abs(pos), 45 + 90 * c.dt) << c.dt;
    }
    if (c.firstTickFrame)
      EXPECT_EQ(first, c.firstTickFrame) << c.dt;
    else
      EXPECT_GT(first, 10) << "the first tick waits for the swing back, at " << c.dt;
    // Through the middle every 1.4 s: a swing out to 45° and back takes 2.8 s.
    EXPECT_EQ(ticks, c.firstTickFrame ? 5 : 4) << c.dt;
  }
  NeedleSwing s;
  EXPECT_FLOAT_EQ(s.Turn(0.01f), -0.9f);  // 90°/s in the middle, to the left first
  s.pos = -20;
  EXPECT_FLOAT_EQ(s.Turn(0.01f), -0.6f);  // 60°/s from 15° out
}

class MusicBoxTest : public ::testing::Test {
 protected:
  MusicBoxTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.CreateObject("Hub").Add<MyEventManager>();
    counter = &t.app.CreateObject("Counter").Add<Counter>();
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
  }
  ~MusicBoxTest() override { log::SetEcho(true); }

  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  // A part with a lit mesh (or none) and its larger touch area round it.
  MusicBoxPart& Part(const std::string& name, bool mesh, glm::vec3 at) {
    Object& o = t.app.CreateObject(name);
    o.transform().SetPosition(at);
    if (mesh) o.Add<LitMesh>().Awake();
    auto& part = o.Add<MusicBoxPart>();
    part.Start();
    Object& area = t.app.CreateObject(name + "Area");
    area.transform().SetPosition(at);
    area.Add<BoxCollider3D>().size = {2, 2, 2};
    area.Add<MakeItemClickLarger>().targetItem = Ref<MusicBoxPart>(&part);
    return part;
  }
  void Tap(glm::vec3 world) {
    glm::vec2 p(Camera::main()->WorldToScreenPoint(world));
    t.input.PressFinger(0, p);
    Frame();
    t.input.ReleaseFinger(0, p);
    Frame();
  }
  static Color Outline(const MusicBoxPart& p) { return p.m->GetColor("_OutlineColor"); }

  test::TestApp t;
  PointerDispatch dispatch{t.app};
  Counter* counter;
};

TEST_F(MusicBoxTest, TheNeedleSwingsAboutItsPinUntilStoppedAndTheAnimatorStaysOff) {
  Object& box = t.app.CreateObject("Box");
  auto& anim = box.Add<Animator>();
  Object& pin = t.app.CreateObject("Pin");
  pin.transform().SetPosition({1, 0, 0});
  Object& needle = t.app.CreateObject("Needle");
  needle.transform().SetPosition({1, 1, 0});
  auto& j = box.Add<JiePaiQiController>();
  j.Start();
  j.Rotatepivot = Ref<Object>(&pin);
  j.Needle = Ref<Object>(&needle);
  j.PlayAnimeHandle("Unknown");
  EXPECT_FALSE(j.IsMovingNeedle);
  j.PlayAnimeHandle("Move");
  EXPECT_FALSE(anim.enabled());
  t.Seconds(0.25);
  glm::vec3 tip = needle.transform().position();
  EXPECT_GT(tip.x, 1.1f);  // its first swing is a negative turn about the pin's z
  EXPECT_NEAR(glm::length(tip - glm::vec3(1, 0, 0)), 1, 1e-4);
  j.StopMovingNeedle();
  t.Frames(2);
  glm::vec3 still = needle.transform().position();
  t.Seconds(0.5);
  EXPECT_EQ(needle.transform().position(), still);
  EXPECT_FALSE(anim.enabled());
}

// One finger on the case turns the box by its movement; anything else only ends or ignores.
TEST_F(MusicBoxTest, OneFingerOnTheCaseTurnsTheBoxInTheWorldsAxes) {
  Object& box = t.app.CreateObject("Box");
  box.Add<BoxCollider3D>().size = {4, 4, 4};
  auto& r = box.Add<RotateByMouse>();
  r.RotateTarget = Ref<Object>(&box);
  glm::vec2 mid(960, 540);

  t.input.PressFinger(0, mid);  // not yet allowed: the touch does not take hold
  Frame();
  EXPECT_FALSE(r.IsMouseOn);
  t.input.ReleaseFinger(0, mid);
  Frame();

  r.ActiveRotate(true);
  t.input.PressFinger(0, mid);
  Frame();
  EXPECT_TRUE(r.IsMouseOn);
  t.input.MoveFinger(0, mid + glm::vec2(100, 0));
  Frame();
  EXPECT_NEAR(box.transform().eulerAngles().y, -30, 1e-3);  // 0.3° a pixel, right turns left
  t.input.PressFinger(1, mid + glm::vec2(0, 200));  // a second finger: nothing moves or ends
  t.input.MoveFinger(0, mid + glm::vec2(300, 0));
  Frame();
  EXPECT_TRUE(r.IsMouseOn);
  EXPECT_NEAR(box.transform().eulerAngles().y, -30, 1e-3);
  t.input.ReleaseFinger(1, mid + glm::vec2(0, 200));
  Frame();
  Frame();
  r.ActiveRotate(false);
  EXPECT_FALSE(r.IsMouseOn);
  t.input.ReleaseFinger(0, mid + glm::vec2(300, 0));
  Frame();
  Frame();
  r.ActiveRotate(true);
  EXPECT_FALSE(r.IsMouseOn);  // no touch on the screen: nothing held
}

TEST_F(MusicBoxTest, TheWantedPartBlinksOrangeInTwoSecondsAndGoesBlackWhenDone) {
  MusicBoxPart& lid = Part("盖子", true, {0, 0, 0});
  Frame();
  EXPECT_EQ(Outline(lid), Color(0, 0, 0, 1));  // not wanted: no blink
  lid.SetCanClick(true);
  t.Seconds(1);
  EXPECT_NEAR(Outline(lid).r, 1, 0.02);
  EXPECT_NEAR(Outline(lid).g, 0.6, 0.02);
  t.Seconds(0.5);
  EXPECT_NEAR(lid.colorFactor, 0.5, 0.02);  // on its way back down
  lid.SetCanClick(false);
  EXPECT_EQ(Outline(lid), Color(0, 0, 0, 1));
  EXPECT_NEAR(lid.colorFactor, 0.5, 0.02);  // the phase is kept
}

// A touch on a part's area raises its event only while it is the one to find; a part drawn
// without a mesh takes touches all the same.
TEST_F(MusicBoxTest, TouchAreasRaiseThePartsEventOnlyWhileItIsWanted) {
  MusicBoxPart& lid = Part("盖子", true, {-3, 0, 0});
  MusicBoxPart& tool = Part("Dirver", false, {3, 0, 0});
  EXPECT_EQ(tool.m, nullptr);
  MyEventManager::StartListening("盖子", Listen(counter, &Counter::Heard));
  MyEventManager::StartListening("Dirver", Listen(counter, &Counter::Heard));
  Tap({-3, 0, 0});
  Tap({3, 0, 0});
  EXPECT_EQ(counter->heard, 0);
  tool.SetCanClick(true);
  t.Seconds(1);
  Tap({3, 0, 0});
  EXPECT_EQ(counter->heard, 1);
  Tap({-3, 0, 0});
  EXPECT_EQ(counter->heard, 1);
  lid.SetCanClick(true);
  Tap({-3, 0, 0});
  EXPECT_EQ(counter->heard, 2);
}

// The repair with every part and block in place: each block records that it ran and, a moment
// later, hands back as the talks do.
class Level24Test : public MusicBoxTest {
 protected:
  Level24Test() {
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    gc.IsGamePaused = false;
    gc.IsLevel24Success = false;
    gc.Chapter2EndLevel = 0;
    gc.Chapter2_MaxLevel = 0;
    t.app.CreateObject("Up").transform().SetPosition({0, 5, -12});
    Object& box = t.app.CreateObject("JiePaiQi");
    box.Add<Animator>();
    jie = &box.Add<JiePaiQiController>();
    Object& caseObj = t.app.CreateObject("Case");
    caseObj.Add<BoxCollider3D>();
    rotate = &caseObj.Add<RotateByMouse>();
    rotate->RotateTarget = Ref<Object>(&box);
    for (const char* n : {"盖子", "发条", "阻止阀", "Dirver", "Piano"}) {
      Object& o = t.app.CreateObject(n);
      o.Add<Paint>();
      parts.push_back(&o.Add<MusicBoxPart>());
    }
    for (const char* n : {"normal", "talk", "cry", "smile", "close"})
      faces.push_back(&t.app.CreateObject(n).Add<Paint>());
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    std::string story = "var IsSuccess = false\n";
    for (const char* b : {"Talk1", "Talk2", "Talk3", "Talk5", "Talk6", "SucessBlock1"})
      story += std::string("var Ran") + b + " = false\n== " + b + "\nset Ran" + b +
               " = true\nwait 0.5s\ncall PlayerTrigged\n";
    for (const char* b : {"ClearMenu", "MenuBlock", "SucessBlock2"})
      story += std::string("var Ran") + b + " = false\n== " + b + "\nset Ran" + b + " = true\n";
    StoryParse parse = ParseStory(story, "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_24>();
    ctrl->JiePaiQi = Ref<JiePaiQiController>(jie);
    ctrl->CameraUpPos = Ref<Object>(t.app.Find("Up"));
    ctrl->rotateByMouse = Ref<RotateByMouse>(rotate);
    ctrl->gaizi = Ref<MusicBoxPart>(parts[0]);
    ctrl->fatiao = Ref<MusicBoxPart>(parts[1]);
    ctrl->zuzhiqi = Ref<MusicBoxPart>(parts[2]);
    ctrl->dirver = Ref<MusicBoxPart>(parts[3]);
    ctrl->piano = Ref<MusicBoxPart>(parts[4]);
    ctrl->girl_normal = Ref<Object>(&faces[0]->object());
    ctrl->girl_talk = Ref<Object>(&faces[1]->object());
    ctrl->girl_cry = Ref<Object>(&faces[2]->object());
    ctrl->girl_smile = Ref<Object>(&faces[3]->object());
    ctrl->dirver_close = Ref<Object>(&faces[4]->object());
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~Level24Test() override { std::filesystem::remove_all(dir); }

  bool Ran(const std::string& block) const { return chart->GetBooleanVariable("Ran" + block); }
  float A(int face) const { return faces[face]->colour.a; }
  float DirverA() const { return parts[3]->object().Get<Paint>()->colour.a; }
  glm::vec3 CameraAt() const { return Camera::main()->transform().position(); }
  // The part is wanted; its event is raised (as its touch area does) and the box turns on.
  void Find(int part, bool rotating) {
    EXPECT_TRUE(parts[part]->IsCanClick) << part;
    EXPECT_EQ(rotate->IsCanRotate, rotating) << part;
    MyEventManager::TriggerEvent(parts[part]->object().name());
    Frame();
    EXPECT_FALSE(parts[part]->IsCanClick) << part;
    EXPECT_FALSE(rotate->IsCanRotate) << part;
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-level24-" + std::to_string(::getpid()));
  JiePaiQiController* jie;
  RotateByMouse* rotate;
  std::vector<MusicBoxPart*> parts;  // lid, spring, valve, screwdriver, piano
  std::vector<Paint*> faces;         // normal, talk, cry, smile, the screwdriver close by
  Flowchart* chart;
  LevelController_24* ctrl;
};

TEST_F(Level24Test, TheSceneStartHidesWhatComesLaterAndOpensTheLevel) {
  EXPECT_EQ(GameController::instance().Chapter2_MaxLevel, 4);
  EXPECT_EQ(A(0), 1);  // her worried face stays
  for (int f : {1, 2, 3, 4}) EXPECT_EQ(A(f), 0) << f;
  EXPECT_EQ(DirverA(), 0);
  EXPECT_EQ(ctrl->CameraOriginPos, glm::vec3(0, 0, -10));
}

TEST_F(Level24Test, TheRepairGoesPartByPartWithTheCameraRisingBetween) {
  MyEventManager::TriggerEvent("盖子");  // during the opening talk: not yet the lid's turn
  t.Seconds(1);
  EXPECT_FALSE(parts[0]->IsCanClick);
  ctrl->OnForeSayDone();
  Frame();
  Find(0, true);
  t.Seconds(2.5);
  glm::vec3 e = jie->transform().eulerAngles();
  glm::quat want(glm::radians(ctrl->OpenCaseRotation));
  EXPECT_NEAR(std::abs(glm::dot(jie->transform().rotation(), want)), 1, 1e-3) << e.y;
  EXPECT_FALSE(Ran("Talk1"));
  t.Seconds(4);
  EXPECT_TRUE(Ran("Talk1"));
  t.Seconds(1.5 + 1 + 2.6);
  EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(0, 5, -12)), 0, 1e-3);
  t.Seconds(1.5);
  EXPECT_TRUE(Ran("Talk2"));
  t.Seconds(0.6 + 1 + 4);
  EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(0, 0, -10)), 0, 1e-3);
  Find(1, true);
  EXPECT_EQ(DirverA(), 0);
  t.Seconds(6.1);
  // She has thought of her screwdriver; it shows, and is taken without turning the box.
  EXPECT_TRUE(Ran("Talk3"));
  EXPECT_EQ(DirverA(), 1);
  EXPECT_EQ(A(0), 0);
  EXPECT_EQ(A(1), 1);
  t.Seconds(0.6 + 4 + 0.6);
  EXPECT_TRUE(Ran("Talk5"));
  Find(3, false);
  EXPECT_TRUE(Ran("ClearMenu"));
  t.Seconds(1.6);
  EXPECT_NEAR(DirverA(), 0, 1e-3);
  EXPECT_EQ(A(4), 1);
  t.Seconds(4.1);
  EXPECT_EQ(A(2), 1);  // she cries
  EXPECT_EQ(A(1), 0);
  Find(2, true);
  t.Seconds(6 + 2.5);
  EXPECT_TRUE(jie->IsMovingNeedle);  // the needle swings through the last talk and the rise
  t.Seconds(3.5 + 0.6 + 3);
  EXPECT_TRUE(Ran("Talk6"));
  EXPECT_TRUE(jie->IsMovingNeedle);
  t.Seconds(1);
  EXPECT_FALSE(jie->IsMovingNeedle);  // stopped with the last question
  EXPECT_TRUE(Ran("MenuBlock"));
  Find(4, false);
  t.Seconds(0.6 + 1 + 2.1);
  EXPECT_TRUE(Ran("SucessBlock1"));
  EXPECT_NEAR(A(3), 1, 1e-3);
  EXPECT_NEAR(A(2), 0, 1e-3);
  EXPECT_FALSE(Ran("SucessBlock2"));
  t.Seconds(1);
  EXPECT_TRUE(Ran("SucessBlock2"));
}

// Level 2-4's exits: only the result last saved decides where the chapter goes.
TEST_F(Level24Test, TheSavedResultDecidesTheNextScene) {
  struct {
    bool priorFlag, saves, isSuccess;
    const char* scene;
    int endLevel;
  } cases[] = {
      {false, true, true, "level2-5", 0},
      {false, true, false, "Level2_Ending1", 4},
      {false, false, true, "Level2_Ending1", 4},  // never saved: the first run fails
      {true, false, false, "level2-5", 0},        // an earlier success still counts
  };
  for (auto& c : cases) {
    auto& gc = GameController::instance();
    gc.IsLevel24Success = c.priorFlag;
    gc.Chapter2EndLevel = 0;
    chart->SetBooleanVariable("IsSuccess", c.isSuccess);
    if (c.saves) ctrl->SaveDataFromGameControl();
    ctrl->NextLevel();
    EXPECT_EQ(t.app.pendingScene(), c.scene) << c.saves << c.isSuccess;
    EXPECT_EQ(gc.Chapter2EndLevel, c.endLevel) << c.saves << c.isSuccess;
  }
}

}  // namespace
}  // namespace sg
