// The dinner hands the story the day he had and leaves as the story says; the second morning's
// buttons bring advice as often as they are pressed, and its lock ends the chapter.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter3/dinner_and_redo.h"
#include "levels/chapter3/phone_move_in_circle.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

class Chapter3EndTest : public ::testing::Test {
 protected:
  Chapter3EndTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    // Notes the name of the scene asked for and returns false without building one. The level
    // under test stays in place, so a test can go on and collect further requests.
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      asked.emplace_back(name);
      return false;
    });
    auto& gc = GameController::instance();
    gc.Chapter3_Ending = {};
    gc.Chapter3_AlbumState = {};
  }
  ~Chapter3EndTest() override {
    log::SetEcho(true);
    fs::remove_all(dir);
  }
  Flowchart& Story(Object& on, const std::string& text) {
    Flowchart& chart = on.Add<Flowchart>();
    StoryParse parse = ParseStory(text, "test", "test.story");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function has to return the chart.
    EXPECT_TRUE(parse.errors.empty());
    chart.SetStory(parse.story);
    return chart;
  }
  // The product is cut to whole frames, so 0.4 seconds is 24 frames.
  void Run(double seconds) { t.Frames(int(seconds * 60)); }
  // Inside the fixture this name hides the type test::Paint, which is why the type is written with
  // its namespace here and in the tests.
  test::Paint& Paint(const char* name) { return t.app.CreateObject(name).Add<test::Paint>(); }

  fs::path dir = fs::temp_directory_path() / ("sg-chapter3-end-" + std::to_string(::getpid()));
  test::TestApp t;
  std::vector<std::string> asked;
};

TEST_F(Chapter3EndTest, TheDinnerHandsOnHisDayAndLeavesAsTheStorySays) {
  test::Paint& cover = Paint("Cover");
  Object& level = t.app.CreateObject("Level");
  t.app.BeginBuild();
  // The long wait keeps the End block running after it has set EndRan, so the story does not
  // finish by itself while the test calls the two exits.
  Flowchart& chart = Story(level,
                           "var IsDoubtBefore = false\nvar EndRan = false\n"
                           "== End\nset EndRan = true\nwait 60s\n");
  auto& dinner = level.Add<LevelController_3_Ending>();
  dinner.AllBlack = Ref<Object>(&cover.object());
  t.app.EndBuild(&level);
  // Set before OnForeSayDone, which is the step that has to carry it into the story's variable of
  // the same name.
  GameController::instance().IsDoubtBefore = true;
  Run(1.1);
  EXPECT_NEAR(cover.colour.a, 0, 0.01) << "the view uncovered at the start";
  dinner.OnForeSayDone();
  t.Frames(1);
  EXPECT_TRUE(chart.GetBooleanVariable("IsDoubtBefore"));
  // With the frame before it this makes 349 frames, about 5.8 seconds since OnForeSayDone, and End
  // has not run. The next 24 frames bring it to about 6.2, so the simmering lasts around six
  // seconds.
  Run(5.8);
  EXPECT_FALSE(chart.GetBooleanVariable("EndRan"));
  EXPECT_NEAR(cover.colour.a, 1, 0.01) << "dark while the pot simmers";
  Run(0.4);
  EXPECT_TRUE(chart.GetBooleanVariable("EndRan"));
  dinner.ToRedo();
  t.Frames(1);
  dinner.ToEnding();
  t.Frames(1);
  EXPECT_EQ(asked, (std::vector<std::string>{"level3-Redo", "Ending"}));
}

class RedoTest : public Chapter3EndTest {
 protected:
  RedoTest() {
    small = &t.app.CreateObject("Small").Add<PhoneMoveInCircle>();
    Object& big = t.app.CreateObject("Big");
    // Starts well below the lowered view, whose centre is at y = -10.8.
    big.transform().SetPosition({0, -20, 0});
    t.app.CreateObject("Ip7Pos");
    // Has the camera's own z of -10, because the camera takes over this position whole, depth
    // included.
    t.app.CreateObject("Down").transform().SetPosition({0, -10.8f, -10});
    title = &Paint("Title");
    dark = &t.app.CreateObject("Dark");
    dark->SetActive(false);
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    // Advised counts how often the block really ran, not how often a button was pressed. The
    // two-second wait leaves time to press during the advice, and TalkDone at its end reports back
    // to the controller.
    chart = &Story(level, "var Advised = 0\n== Advice\nset Advised += 1\nwait 2s\ncall TalkDone\n");
    redo = &level.Add<LevelController_Redo>();
    redo->Iphone7Small = Ref<Object>(&small->object());
    redo->Iphone7Big = Ref<Object>(&big);
    redo->Ip7Pos = Ref<Object>(t.app.Find("Ip7Pos"));
    redo->CamDownPos = Ref<Object>(t.app.Find("Down"));
    redo->EndTitle = Ref<Object>(&title->object());
    redo->allBlack2 = Ref<Object>(dark);
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  static void Raise(const char* e) { MyEventManager::TriggerEvent(e); }
  int Advised() const { return chart->GetIntegerVariable("Advised"); }
  // The view low at once, the phone buzzing; picked up, it comes up large.
  void PickUp() {
    redo->OnForeSayDone();
    t.Frames(1);
    // Compared exactly after a single frame, so the camera must jump there and not glide.
    EXPECT_EQ(Camera::main()->transform().position(), glm::vec3(0, -10.8f, -10));
    EXPECT_TRUE(small->IsMoving);
    Raise("YesButton");  // not heard yet: the phone still lies on the cushion
    Raise("Iphone7s_small");
    // Gives the phone time to come up; the buttons are heard from then on. Advised still being 0
    // shows that the early YesButton was dropped and not kept for later.
    Run(2.1);
    EXPECT_FALSE(small->IsMoving);
    EXPECT_EQ(Advised(), 0);
  }

  PhoneMoveInCircle* small;
  test::Paint* title;
  Object* dark;
  Flowchart* chart;
  LevelController_Redo* redo;
};

TEST_F(RedoTest, EveryPressOfYesOrNoAsksForAdviceAgainEvenDuringIt) {
  EXPECT_EQ(title->colour.a, 0);
  PickUp();
  Raise("NoButton");
  t.Frames(1);
  EXPECT_EQ(Advised(), 1);
  EXPECT_TRUE(redo->IsWaitingTalk);
  Raise("YesButton");  // during the advice: the story is asked again and leaves it be
  t.Frames(1);
  // Longer than the story's two-second wait, so the advice is over and TalkDone has cleared the
  // flag. Three presses in this test give a count of 2, as the one made during the advice adds
  // nothing.
  Run(2.2);
  EXPECT_FALSE(redo->IsWaitingTalk);
  Raise("YesButton");
  Run(2.2);
  EXPECT_EQ(Advised(), 2);
  EXPECT_TRUE(asked.empty());
}

TEST_F(RedoTest, TheLockEndsTheChapterWithItsFirstEndingAndTwoPictures) {
  PickUp();
  Raise("NoButton");
  t.Frames(1);
  Raise("HiddenButton");  // also while the advice runs
  t.Frames(1);
  EXPECT_TRUE(dark->activeSelf());
  Run(4.2);
  EXPECT_NEAR(title->colour.a, 1, 0.01) << "the morning's title over the dark";
  // Comes about 4.2 seconds into the first ending. That one is still unfinished at 9.8 seconds and
  // done by 10.2, so an ending takes about ten seconds and the second is due at about 14.2.
  Raise("HiddenButton");  // a second press starts a second ending; the first one leaves
  Run(5.6);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(GameController::instance().Chapter3_Ending[0]);
  Run(0.4);
  auto& gc = GameController::instance();
  EXPECT_TRUE(gc.Chapter3_Ending[0]);
  EXPECT_TRUE(gc.Chapter3_AlbumState[8] && gc.Chapter3_AlbumState[9]);
  // A single request so far: the second press neither hurried the first ending nor doubled its
  // request.
  ASSERT_EQ(asked, std::vector<std::string>{"Title"});
  // Reads the file itself and not the store, so the data must have reached the disk by now.
  std::ifstream in(dir / "saveData.txt");
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("Chapter3_EndingData"), std::string::npos) << "saved before the title";
  // Reaches about 14.7 seconds after the first press, past the end of the second sequence. It can
  // still run because the scene builder replaced nothing at the first request.
  Run(4.5);
  EXPECT_EQ(asked.size(), 2u) << "the second sequence ends the same way";
}

}  // namespace
}  // namespace sg
