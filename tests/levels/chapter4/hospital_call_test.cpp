// The call: the start that raises the chapter to six and saves, the phone that only a beginning
// touch on it answers once touching is allowed (not a touch too early, beside it, over the
// interface or sliding onto it) and that buzzes about once a second until then; and the run, the
// white, the ward and the father's lines, with the camera still until the ward and swaying by at
// most a degree there, to the load that sends the chapter straight to its photograph.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/input/input.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter4/hospital_call.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

constexpr double kFrame = 1.0 / 60;

class CallTest : public ::testing::Test {
 protected:
  CallTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    t.host.size = {1080, 1920};
    rig = &t.app.CreateObject("CameraRig");
    Object& cam = t.app.CreateObject("Main Camera", rig);
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -20});
    camera = &cam.Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 51.28f;
    t.app.CreateObject("Hub").Add<MyEventManager>();
    flat = &t.app.CreateObject("Flat");
    night = &t.app.CreateObject("Night", flat).Add<test::Paint>();
    phone = &t.app.CreateObject("phone");
    phone->transform().SetPosition({0, -4.4f, -0.5f});
    phone->Add<BoxCollider3D>().size = {3.2f, 6, 0.4f};
    ward = &t.app.CreateObject("Ward");
    ward->SetActive(false);
    Object& canvas = t.app.CreateObject("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>().referenceResolution = {1080, 1920};
    cover = &t.app.CreateObject("Cover", &canvas);  // something of the interface over the phone
    auto& r = cover->Add<UIRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    cover->Add<UIImage>();
    cover->SetActive(false);
  }
  ~CallTest() override {
    GameController::instance().isGyro = false;
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  CanvasGroup& Group(const std::string& name, float alpha, bool withText = false) {
    Object& o = t.app.CreateObject(name);
    auto& g = o.Add<CanvasGroup>();
    g.alpha = alpha;
    if (withText) t.app.CreateObject("Text", &o).Add<UIText>();
    return g;
  }
  void Begin(int maxLevel = 0, bool gyro = true) {
    auto& gc = GameController::instance();
    gc.Chapter4_MaxLevel = maxLevel;
    gc.isGyro = gyro;
    gc.IsToLevel47Direct = false;
    level = &t.app.CreateObject("Level").Add<LevelCtrl4_6>();
    level->AllBlackUI = Ref<Object>(&Group("AllBlack", 1).object());
    level->AllWhiteUI = Ref<Object>(&(white = &Group("AllWhite", 0))->object());
    level->TextUI = Ref<Object>(&Group("TextUI", 1).object());
    level->PhoneBubble = Ref<Object>(&(call = &Group("PhoneBubble", 0, true))->object());
    level->DadBubble = Ref<Object>(&(dad = &Group("DadBubble", 0, true))->object());
    level->Phone = Ref<Object>(phone);
    level->PhoneBlack = Ref<Object>(&night->object());
    level->threeDObj = Ref<Object>(flat);
    level->CameraObj = Ref<Object>(rig);
    level->Dad = Ref<Object>(ward);
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      asked.emplace_back(name);
      return false;
    });
    log::ResetErrorCount();
    t.Frames(1);
  }
  // A finger put down in this frame, so the level sees it begin; lifted in the next.
  void Press(glm::vec2 at) {
    t.input.PressFinger(0, at);
    t.app.Frame(kFrame);
  }
  void Release(glm::vec2 at) {
    t.input.BeginFrame();
    t.input.ReleaseFinger(0, at);
    t.app.Frame(kFrame);
    t.Frames(1);
  }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  glm::vec2 OnPhone() { return glm::vec2(camera->WorldToScreenPoint({0, -4.4f, -0.5f})); }
  glm::vec2 BesidePhone() { return glm::vec2(camera->WorldToScreenPoint({3.5f, 5, 0})); }
  std::string Said(CanvasGroup* g) { return g->object().GetInChildren<UIText>(true)->text; }
  glm::vec3 CameraAngles() {
    return glm::degrees(glm::eulerAngles(camera->transform().rotation()));
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-call-" + std::to_string(getpid()));
  test::TestApp t;
  Object *rig, *flat, *phone, *ward, *cover;
  Camera* camera;
  test::Paint* night;
  CanvasGroup *white = nullptr, *call = nullptr, *dad = nullptr;
  LevelCtrl4_6* level = nullptr;
  std::vector<std::string> asked;
};

TEST_F(CallTest, StartsTheGyroscopeWhateverTheEntryFoundAndRaisesTheChapterToSix) {
  struct Case {
    int before, after;
    bool gyro;
  } cases[] = {{0, 6, true}, {5, 6, false}, {6, 6, true}, {7, 7, false}};
  for (const Case& c : cases) {
    t.input.gyroEnabled = false;
    Begin(c.before, c.gyro);
    auto& gc = GameController::instance();
    EXPECT_EQ(gc.Chapter4_MaxLevel, c.after) << c.before;
    if (c.before < c.after) EXPECT_EQ(gc.store().GetInt("Chapter4_MaxLevel", -1), c.after);
    EXPECT_TRUE(t.input.gyroEnabled) << "asked for even when the entry found none";
    EXPECT_EQ(log::ErrorCount(), 0) << "no turn canvas is looked for";
    t.app.Destroy(level->object());
    t.Frames(1);
  }
}

TEST_F(CallTest, OnlyATouchBeginningOnThePhoneOnceAllowedAnswersIt) {
  Begin();
  t.Seconds(1);
  Tap(OnPhone());
  t.Seconds(4.1);  // 5.1 s in: touching has been allowed since 5 s
  EXPECT_FALSE(level->IsTouched) << "the touch before five seconds was dropped";
  EXPECT_TRUE(level->IsCanTouch);
  int buzzed = t.host.vibrations;
  EXPECT_GE(buzzed, 2);  // from 3 s, about once a second
  EXPECT_LE(buzzed, 3);

  Tap(BesidePhone());
  cover->SetActive(true);
  Tap(OnPhone());
  cover->SetActive(false);
  Press(BesidePhone());
  t.input.BeginFrame();
  t.input.MoveFinger(0, OnPhone());  // sliding onto it is no touch on it
  t.app.Frame(kFrame);
  t.Frames(10);
  Release(OnPhone());
  EXPECT_FALSE(level->IsTouched);
  t.Seconds(2);
  EXPECT_GE(t.host.vibrations, buzzed + 2) << "still ringing";

  Tap(OnPhone());
  EXPECT_TRUE(level->IsTouched);
  t.Frames(2);
  EXPECT_FALSE(level->IsRinging);
  EXPECT_EQ(call->alpha, 1);
  EXPECT_EQ(Said(call), "你爸进医院了！");
  int rang = t.host.vibrations;
  t.Seconds(3);
  EXPECT_EQ(t.host.vibrations, rang) << "answered: the buzzing stops";
}

TEST_F(CallTest, RunsThroughTheWhiteToTheWardAndSendsTheChapterToItsPhotograph) {
  Begin();
  t.input.SetGyro(true, {-5, -5, 0});  // the device turning all the while
  t.Seconds(5.1);
  Tap(OnPhone());
  t.Seconds(4.5);  // the news: in at once, 4 s, a quarter-second fade and a breath
  EXPECT_EQ(CameraAngles(), glm::vec3(0)) << "the camera keeps still until the ward";
  EXPECT_EQ(rig->transform().position().z, 0);
  t.Seconds(0.1);
  EXPECT_GT(rig->transform().position().z, 0) << "the run has begun";
  t.Seconds(8.8);  // nearly nine seconds of running
  EXPECT_NEAR(rig->transform().position().z, 299 * 8.85 / 12, 1.5);
  EXPECT_EQ(night->colour.a, 0) << "the flat's dark lifted";
  EXPECT_EQ(white->alpha, 0);
  t.Seconds(2.75);
  EXPECT_EQ(white->alpha, 1);
  EXPECT_FALSE(ward->activeSelf()) << "the white holds at the doors";
  t.Seconds(2.5);
  EXPECT_TRUE(ward->activeSelf());
  EXPECT_FALSE(flat->activeSelf());
  EXPECT_EQ(rig->transform().position(), glm::vec3(0));
  EXPECT_EQ(CameraAngles(), glm::vec3(0));
  EXPECT_FALSE(level->IsMoveByGyro);
  t.Seconds(2.0);
  EXPECT_EQ(white->alpha, 0);
  EXPECT_TRUE(level->IsMoveByGyro);

  t.Seconds(0.5);
  EXPECT_EQ(Said(dad), "瞧把你吓得");
  glm::vec3 swayed = CameraAngles();
  EXPECT_NEAR(swayed.x, 1, 1e-3) << "a degree at most, however far the device turns";
  EXPECT_NEAR(swayed.y, 1, 1e-3);
  t.Seconds(3.8);
  EXPECT_EQ(Said(dad), "放心吧");
  t.Seconds(3.8);
  EXPECT_EQ(Said(dad), "你爹结实着呢");
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(GameController::instance().IsToLevel47Direct);
  t.Seconds(7.5);
  EXPECT_EQ(asked, std::vector<std::string>{"level4-7"});
  EXPECT_TRUE(GameController::instance().IsToLevel47Direct);
}

}  // namespace
}  // namespace sg
