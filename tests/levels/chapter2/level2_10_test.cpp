// Level 2-10: the split flat, and the break-up that resists.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/install.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "levels/chapter2/level2_10_resisting_parts.h"
#include "levels/chapter2/level2_10_sides.h"
#include "levels/chapter2/level2_10_split_flat.h"
#include "levels/common/menu_button_controller.h"

namespace sg {
namespace {

// A block's place in this list is the number of its counter, and both CountingStory and Ran work
// it out from here. The order is therefore free, but a block left out has no counter.
const std::vector<std::string> kBlocks = {
    "tv",         "calendar",   "piano",       "MenuBlock_start", "SucessBlock",  "MenuBlock1",
    "MenuBlock2", "MenuBlock3", "MenuBlock4",  "MenuBlock5",      "MenuBlock6",   "MenuBlock7",
    "MenuBlock8", "MenuBlock9", "MenuBlock10", "MenuBlock11",     "MenuCalBack6", "FailBlock"};

// Each block counts its runs in a variable of its own.
std::string CountingStory() {
  std::string s = "var IsSuccess = false\n";
  // All the variables are declared ahead of the blocks. For "tv", at index 0, the text gets "var
  // Ran0 = 0" here and then a block "tv" that adds 1 to Ran0.
  for (size_t i = 0; i < kBlocks.size(); ++i) s += "var Ran" + std::to_string(i) + " = 0\n";
  for (size_t i = 0; i < kBlocks.size(); ++i)
    s += "== " + kBlocks[i] + "\nset Ran" + std::to_string(i) + " += 1\n";
  return s;
}

// Counts how often an event reaches it. It is a Component so that Listen can bind its method, and
// the tests use it for camera shakes and for touches on the answer alike.
struct Shakes : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// A 1920x1080 screen over the flat: screen (960 + 100 x, 540 + 100 y) is world (x, y). The line
// stands at x 0. His TV at (-3, 2), his calendar at (-3, -1); her piano at (3, 2), her calendar at
// (3, -1); each a box 1 wide. The first answer button lives on a canvas of its own.
class Level210Test : public ::testing::Test {
 protected:
  // The event hub is made before anything starts listening, and the things, line and heart before
  // the level that refers to them. The frame at the end lets the level do its entry work before
  // the test body runs.
  Level210Test() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    // The game controller outlives each fixture, so the pause flag, end level and album are put
    // back to a known state.
    gc.IsGamePaused = false;
    gc.Chapter2EndLevel = 0;
    gc.Chapter2_AlbumState = {};
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    profile = &cam.Add<PostProcessProfile>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();
    Object& canvas = t.app.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Object& answer = t.app.CreateObject("OptionButton0", &canvas);
    answer.Add<UIRect>();
    button = &answer.Add<UIButton>();
    // The same button is the menu controller's first answer, which lets the tests see the level
    // switch it off and on through button->interactable.
    t.app.CreateObject("Menu").Add<MenuButtonController>().Button1 = &answer;
    shakes = &t.app.CreateObject("Shakes").Add<Shakes>();
    MyEventManager::StartListening("CameraShake", Listen(shakes, &Shakes::Heard));

    Object& lineObj = t.app.CreateObject("Line");
    // The box reaches 5.4 above and below the middle, so a finger at height 4 still lands on the
    // line.
    lineObj.Add<BoxCollider2D>().size = {0.6f, 10.8f};
    line = &lineObj.Add<MiddleLine_210>();
    Object& things = t.app.CreateObject("Things");
    // Four things but three names: the two calendars share one, and with it one story block.
    tv = &Thing(things, "tv", {-3, 2}, true);
    calHis = &Thing(things, "calendar", {-3, -1}, true);
    piano = &Thing(things, "piano", {3, 2}, false);
    calHers = &Thing(things, "calendar", {3, -1}, false);
    Object& heartCanvas = t.app.CreateObject("HeartCanvas");
    heartCanvas.Add<Canvas>();
    Object& container = t.app.CreateObject("HeartContainer", &heartCanvas);
    group = &container.Add<CanvasGroup>();
    // The heart starts out of sight, and the level fades it in through this group.
    group->alpha = 0;
    Object& heartObj = t.app.CreateObject("Heart", &container);
    // This is the heart's home. The heart test measures its distances from here and expects it to
    // snap back to exactly this place.
    heartObj.Add<UIRect>().anchoredPosition = {0, 100};
    heart = &heartObj;

    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(CountingStory(), "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_210>();
    ctrl->ObjContainer = &things;
    ctrl->line = line;
    ctrl->Calendar1 = calHis;
    ctrl->Calendar2 = calHers;
    ctrl->posteffect = profile;
    ctrl->HeartContainer = &container;
    ctrl->Heart = heart;
    // The heart and the level refer to each other, so this link is set once the controller exists,
    // still within the build.
    heartObj.Add<HeartDraw210>().levelControl = ctrl;
    t.app.EndBuild(&level);
    Frame();
  }
  ~Level210Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // His flag decides on which side of the line the thing can be touched: the left for him, the
  // right for her.
  ItemClickTrigger_210& Thing(Object& parent, const std::string& name, glm::vec2 at, bool his) {
    Object& o = t.app.CreateObject(name, &parent);
    o.transform().SetPosition({at, 0});
    o.Add<BoxCollider2D>().size = {1, 1};
    auto& item = o.Add<ItemClickTrigger_210>();
    item.IsBoy = his;
    return item;
  }
  // A unit of the world is 100 pixels and the origin is the middle of the screen, so his TV at
  // (-3, 2) is tapped at (660, 740).
  static glm::vec2 Screen(float x, float y) { return {960 + 100 * x, 540 + 100 * y}; }
  void Frame() {
    // The app's frame comes first so that it sees a press made just before it. BeginFrame then
    // closes that input, and the next frame takes the finger as held rather than newly down.
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  // Press and release each get a frame of their own, so the game sees the finger go down before it
  // sees it lift.
  void Tap(glm::vec2 world) {
    t.input.PressFinger(0, Screen(world.x, world.y));
    Frame();
    t.input.ReleaseFinger(0, Screen(world.x, world.y));
    Frame();
  }
  // The finger moves at height 4, above the things, whose boxes end at 2.5, so a drag touches
  // nothing but the line. fromX must lie on the line, within 0.3 of its middle, or the drag does
  // not take hold.
  void DragLine(float fromX, float toX) {
    t.input.PressFinger(0, Screen(fromX, 4));
    Frame();
    t.input.MoveFinger(0, Screen(toX, 4));
    Frame();
    t.input.ReleaseFinger(0, Screen(toX, 4));
    Frame();
  }
  int Ran(const std::string& block) const {
    for (size_t i = 0; i < kBlocks.size(); ++i)
      if (kBlocks[i] == block) return chart->GetIntegerVariable("Ran" + std::to_string(i));
    // A name that is not in the list gives -1, which no count can equal, so a misspelt block fails
    // its check instead of passing as one that never ran.
    return -1;
  }
  glm::vec3 HeartAt() const { return CanvasLocalPosition(*heart); }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-level2-10-" + std::to_string(::getpid()));
  test::TestApp t;
  // Declared after the test app because it is built from it. Members are destroyed in reverse
  // order, so it also goes before the app does.
  PointerDispatch dispatch{t.app};
  LevelController_210* ctrl;
  MiddleLine_210* line;
  ItemClickTrigger_210 *tv, *calHis, *piano, *calHers;
  Flowchart* chart;
  MenuDialog* menu;
  UIButton* button;
  PostProcessProfile* profile;
  CanvasGroup* group;
  Object* heart;
  Shakes* shakes;
};

TEST_F(Level210Test, EnteringRaisesTheChapterAndUnlocksItsThreePictures) {
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.Chapter2_MaxLevel, 10);
  for (int p : {5, 6, 7}) EXPECT_TRUE(gc.Chapter2_AlbumState[p]) << p;
  // Picture 4 is the one that level 2-8 unlocks, so entering here must leave it alone.
  EXPECT_FALSE(gc.Chapter2_AlbumState[4]);
  // Both calendars are collected, although they count as one thing to touch.
  EXPECT_EQ(ctrl->items.size(), 4u);
}

// Which side of the line a thing stands on, with the margin and a tilted line.
TEST_F(Level210Test, AThingAnswersOnlyWhollyOnItsOwnSide) {
  struct Case {
    const char* what;
    bool his;
    float x;            // the thing's middle; its box is 1 wide
    float lineX, tilt;  // the line's place and its turn about z, degrees
    bool touchable;
  };
  // The margin lies between two of these cases. With its middle at -0.6 the box ends 0.1 short of
  // the line and is refused; at -0.75 it ends 0.25 short and is accepted.
  const Case cases[] = {
      {"his, clear on the left", true, -2, 0, 0, true},
      {"his, straddling", true, 0, 0, 0, false},
      {"his, within the margin", true, -0.6f, 0, 0, false},
      {"his, just past the margin", true, -0.75f, 0, 0, true},
      {"hers, clear on the right", false, 2, 0, 0, true},
      {"hers, on his side", false, -2, 0, 0, false},
      {"hers, freed by the line moved left", false, -2, -3, 0, true},
      // Turned 45 degrees, the line's x at height 2 is 2 / tan(135) = -2 from its foot.
      {"his, the line leaning over him", true, -1.2f, 0, 45, false},
      {"hers, the line leaning away", false, -1.2f, 0, 45, true},
  };
  for (const Case& c : cases) {
    // One object serves all the cases. Changing its flag makes it his or hers, so only the side,
    // the place and the line differ from case to case.
    tv->IsBoy = c.his;
    tv->transform().SetPosition({c.x, 2, 0});
    line->transform().SetPosition({c.lineX, 0, 0});
    line->transform().SetEulerAngles({0, 0, c.tilt});
    // The side is worked out again in the frame, so the new places count only after it.
    Frame();
    EXPECT_EQ(tv->IsCanBeSeen, c.touchable) << c.what;
    // The collider goes on and off with the flag, which is what keeps a tap from reaching a thing
    // on the wrong side.
    EXPECT_EQ(tv->object().Get<BoxCollider2D>()->enabled(), c.touchable) << c.what;
  }
}

TEST_F(Level210Test, TheLineFollowsOneFingerAndStopsAtEitherEnd) {
  DragLine(0, 3);
  EXPECT_NEAR(line->transform().position().x, 3, 1e-3);
  // Each drag begins where the one before left the line. The target of 12 lies beyond the line's
  // reach, so the line must stop at kReach.
  DragLine(3, 12);
  EXPECT_NEAR(line->transform().position().x, MiddleLine_210::kReach, 1e-3);
  DragLine(MiddleLine_210::kReach, -12);
  EXPECT_NEAR(line->transform().position().x, -MiddleLine_210::kReach, 1e-3);
  // Two fingers: it stays where it is.
  float x = line->transform().position().x;
  // The first finger is on the line, as in the drags above. Only the second one, far from it,
  // keeps the line from following to 0.
  t.input.PressFinger(0, Screen(x, 4));
  t.input.PressFinger(1, Screen(5, -4));
  Frame();
  t.input.MoveFinger(0, Screen(0, 4));
  Frame();
  EXPECT_NEAR(line->transform().position().x, x, 1e-3);
}

TEST_F(Level210Test, EveryThingTouchedOnceAndBothCalendarsAsOneEndInTears) {
  ctrl->OnForeSayDone();
  // Four things need three touches, because the two calendars count once.
  EXPECT_EQ(ctrl->ItemNeedToClickNum, 3);
  EXPECT_EQ(Ran("MenuBlock_start"), 1);
  // A straddling piano takes no touch; with the line moved away it does.
  line->transform().SetPosition({2.8f, 0, 0});
  // The piano's box spans 2.5 to 3.5, and a line at 2.8 cuts through it. The frame lets the piano
  // switch itself off before the tap.
  Frame();
  Tap({3, 2});
  EXPECT_EQ(Ran("piano"), 0);
  DragLine(2.8f, 1);
  Tap({3, 2});
  EXPECT_EQ(Ran("piano"), 1);
  EXPECT_FALSE(piano->IsCanClick);
  // During its talk a touch only takes the answers away.
  menu->AddOption({.text = "Wait"});
  Tap({-3, 2});
  EXPECT_EQ(Ran("tv"), 0);
  // The touch on the TV clears the waiting answer but neither runs the TV's block nor uses the TV
  // up, so it can still be touched later.
  EXPECT_TRUE(menu->options().empty());
  ctrl->TalkDone();
  // The menu comes back after a talk as long as something is left to touch.
  EXPECT_EQ(Ran("MenuBlock_start"), 2);
  Tap({3, -1});  // her calendar: both go
  EXPECT_EQ(Ran("calendar"), 1);
  EXPECT_FALSE(calHis->IsCanClick);
  EXPECT_FALSE(calHers->IsCanClick);
  // Touching one calendar spends both, yet the count goes up by one only. Counting each would end
  // the stage with the TV still untouched.
  EXPECT_EQ(ctrl->ClickedItemNum, 2);
  ctrl->TalkDone();
  Tap({-3, 2});
  EXPECT_EQ(ctrl->ClickedItemNum, 3);
  t.Seconds(2);
  EXPECT_TRUE(line->IsCanDraw) << "the last talk is still on";
  ctrl->TalkDone();
  Frame();
  EXPECT_FALSE(line->IsCanDraw);
  // The line stood at 1 after the drag. It slides back to 0 within these 4 s, and the success
  // block must wait until after that, running by 5.2 s.
  t.Seconds(4);
  EXPECT_NEAR(line->transform().position().x, 0, 1e-3) << "slid home";
  EXPECT_EQ(Ran("SucessBlock"), 0);
  t.Seconds(1.2);
  EXPECT_EQ(Ran("SucessBlock"), 1);
}

TEST_F(Level210Test, BothWaysOutRecordTenAndLeaveForTheirEnding) {
  for (bool success : {true, false}) {
    // Cleared on each pass, so the second way out has to record the 10 itself.
    GameController::instance().Chapter2EndLevel = 0;
    chart->SetBooleanVariable("IsSuccess", success);
    ctrl->NextLevel();
    EXPECT_EQ(GameController::instance().Chapter2EndLevel, 10);
    EXPECT_EQ(t.app.pendingScene(), success ? "Level2_Ending3" : "Level2_Ending2");
  }
}

// Runs the break-up up to where the first answer stands in reach, each run with a touch of its own.
TEST_F(Level210Test, TheFirstAnswerRunsFromEachTouchAndTheMenusDeepenTheDistortion) {
  ctrl->OnForeSayDone();
  ctrl->StartBreakUpLine();
  Frame();
  EXPECT_EQ(Ran("MenuBlock1"), 1);
  EXPECT_FALSE(tv->IsCanClick);
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(MenuButtonController::instance()->GetMenuPosition(), glm::vec3(0, -404, 0));
  MyEventManager::TriggerEvent("TouchOption");
  // This frame lets the level take up the first touch, so that the next one falls within the run.
  Frame();
  MyEventManager::TriggerEvent("TouchOption");  // during the run: not kept
  // Long enough for one run of the answer to finish. The 3 s after it show that the touch sent
  // during the run started no second one.
  t.Seconds(2.2);
  EXPECT_EQ(MenuButtonController::instance()->GetMenuPosition(), glm::vec3(-205, -487, 0));
  t.Seconds(3);
  EXPECT_EQ(MenuButtonController::instance()->GetMenuPosition(), glm::vec3(-205, -487, 0));
  // With the first touch this makes five runs, the last of which brings the answer into reach and
  // lets it be pressed.
  for (int i = 0; i < 4; ++i) {
    MyEventManager::TriggerEvent("TouchOption");
    t.Seconds(2.2);
  }
  EXPECT_EQ(MenuButtonController::instance()->GetMenuPosition(), glm::vec3(0, 146, 0));
  EXPECT_TRUE(button->interactable);
  // Each answer runs the next menu; from the third, the button shrinks and the screen blurs.
  for (int n = 2; n <= 6; ++n) {
    // Each call moves the break-up on by one menu, and the frame lets its block run, so the counts
    // also show that none is skipped or repeated.
    ctrl->MenuCalBack();
    Frame();
    EXPECT_EQ(Ran("MenuBlock" + std::to_string(n)), 1) << n;
  }
  EXPECT_EQ(button->object().transform().localScale(), glm::vec3(0.8f));
  EXPECT_FLOAT_EQ(ctrl->PostValue_Target, 1);
  // The distortion climbs towards its target over time, so the values are read once the climb is
  // over. Each effect has its own ceiling: 1, 0.86 and 0.6.
  t.Seconds(10.5);
  EXPECT_FLOAT_EQ(profile->chromaticAberration, 1);
  EXPECT_FLOAT_EQ(profile->grain, 0.86f);
  EXPECT_FLOAT_EQ(profile->vignette, 0.6f);
  ctrl->CleanMentalDirt();
  Frame();
  // Clearing takes effect within a single frame, unlike the slow climb before it.
  EXPECT_FLOAT_EQ(profile->chromaticAberration, 0);
}

TEST_F(Level210Test, FiveRefusedTouchesShakeTheRoomThenTheHeartMustBeBroughtHome) {
  // As the break-up left it: the refused answer's touches heard.
  MyEventManager::StartListening("TouchOption",
                                 Listen(ctrl, &LevelController_210::OnOptionClicked));
  ctrl->IsOptionClicked = true;  // a touch before the heart's turn is not counted
  // The routine is started directly, without playing the menus that lead up to it, which is why
  // the listener had to be set up by hand.
  ctrl->StartRoutine(ctrl->StartWaitForDragHeart());
  EXPECT_FALSE(button->interactable);
  for (int i = 0; i < 4; ++i) {
    MyEventManager::TriggerEvent("TouchOption");
    // One frame for each touch, so that every one is taken up and shakes the room by itself.
    Frame();
  }
  EXPECT_EQ(shakes->heard, 4);
  EXPECT_FALSE(ctrl->IsHeartMoving);
  MyEventManager::TriggerEvent("TouchOption");
  Frame();
  EXPECT_EQ(shakes->heard, 5);
  EXPECT_TRUE(ctrl->IsHeartMoving);
  // Fading in it drifts to the corner on its side (x 0 is the left) and cannot be held yet.
  t.Seconds(0.5);
  EXPECT_LT(HeartAt().x, 0);
  EXPECT_GT(HeartAt().y, 100);
  EXPECT_FALSE(ctrl->IsCanDragHeart);
  // A grab before the heart has fully appeared must leave it unheld, or it could be brought home
  // while still fading in.
  heart->Get<HeartDraw210>()->Grab();
  EXPECT_FALSE(heart->Get<HeartDraw210>()->IsMouseOn);
  // In all 1.1 s have passed since the heart appeared, enough for the fade to finish and the heart
  // to be free to hold.
  t.Seconds(0.6);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(ctrl->IsCanDragHeart);
  // Dragged across x 0 it heads for the other corner.
  SetCanvasLocalPosition(*heart, {300, 300, 0});
  Frame();
  EXPECT_GT(HeartAt().x, 300);
  // At 80 or more from home it drifts on; nearer, it snaps home.
  SetCanvasLocalPosition(*heart, {0, 181, 0});
  Frame();
  // Home is at height 100, so 181 is 81 away and still drifts, while 170 in the next step is 70
  // away and snaps.
  EXPECT_FALSE(ctrl->IsHeartOnPosition);
  SetCanvasLocalPosition(*heart, {0, 170, 0});
  Frame();
  EXPECT_TRUE(ctrl->IsHeartOnPosition);
  EXPECT_EQ(HeartAt(), glm::vec3(0, 100, 0));
  // The snap and what follows it are a frame apart: only now does the block run, the heart vanish
  // and the answer work again.
  Frame();
  EXPECT_EQ(Ran("MenuCalBack6"), 1);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_TRUE(button->interactable);
  // The menus go on from the seventh after the heart, even though this test ran none of the
  // earlier ones.
  ctrl->MenuCalBack();
  Frame();
  EXPECT_EQ(Ran("MenuBlock7"), 1);
}

TEST(Level210Parts, TheHeartFollowsAHeldFingerAtHalfSpeedAndEveryReleaseShakes) {
  test::TestApp t;
  log::SetEcho(false);
  t.app.CreateObject("Hub").Add<MyEventManager>();
  auto& shakes = t.app.CreateObject("Shakes").Add<Shakes>();
  MyEventManager::StartListening("CameraShake", Listen(&shakes, &Shakes::Heard));
  auto& ctrl = t.app.CreateObject("Level").Add<LevelController_210>();
  Object& heart = t.app.CreateObject("Heart");
  auto& draw = heart.Add<HeartDraw210>();
  draw.levelControl = &ctrl;
  // Set by hand, because no break-up runs here to allow the drag.
  ctrl.IsCanDragHeart = true;
  t.input.PressFinger(0, {100, 100});
  // The press gets a frame of its own before the grab, so the finger is already down when the
  // heart takes hold and only the later move counts.
  t.app.Frame(1.0 / 60);
  draw.Grab();
  t.input.BeginFrame();
  t.input.MoveFinger(0, {160, 140});
  t.app.Frame(1.0 / 60);
  // The finger went 60 right and 40 up, and the heart goes half of that, 30 and 20.
  EXPECT_EQ(heart.transform().localPosition(), glm::vec3(30, 20, 0));
  t.input.BeginFrame();
  t.input.ReleaseFinger(0, {160, 140});
  t.app.Frame(1.0 / 60);
  // Two more frames without a finger show that one release shakes once and not in every frame
  // after it.
  t.Frames(2);
  EXPECT_EQ(shakes.heard, 1);
  EXPECT_FALSE(draw.IsMouseOn);
  log::SetEcho(true);
}

TEST(Level210Parts, AFakeAnswerFadesOnlyOnceItListens) {
  test::TestApp t;
  Object& o = t.app.CreateObject("Fake");
  auto& anim = o.Add<Animator>();
  auto& fake = o.Add<FakeMenu>();
  // Before StartDetectMouse neither a click nor a pointer passing over it may start the fade.
  // Afterwards passing over it is enough.
  fake.OnPointerClick({});
  fake.OnPointerEnter({});
  EXPECT_FALSE(anim.GetBool("IsFade"));
  fake.StartDetectMouse();
  fake.OnPointerEnter({});
  EXPECT_TRUE(anim.GetBool("IsFade"));
}

// Only a single finger landing on the refused answer counts: not a second finger, not one held.
TEST(Level210Parts, TheWatcherSeesOneFingerLandOnTheRefusedAnswer) {
  test::TestApp t;
  log::SetEcho(false);
  PointerDispatch dispatch{t.app};
  t.app.CreateObject("Hub").Add<MyEventManager>();
  auto& heard = t.app.CreateObject("Heard").Add<Shakes>();
  MyEventManager::StartListening("TouchOption", Listen(&heard, &Shakes::Heard));
  Object& canvas = t.app.CreateObject("Canvas");
  canvas.Add<Canvas>();
  Object& answer = t.app.CreateObject("OptionButton0", &canvas);
  // The rectangle is centred on the screen, so the press at (960, 540) lands in its middle and the
  // one at (100, 100) misses it.
  answer.Add<UIRect>().sizeDelta = {300, 120};
  answer.Add<UIImage>();
  answer.Add<UIButton>().interactable = false;  // refusing, still in sight
  t.app.CreateObject("Watcher").Add<DetectTouchOnButton>();
  // The same order as in the fixture: the app sees the new press first, and BeginFrame then makes
  // it a held one.
  auto frame = [&] {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  };
  t.input.PressFinger(0, {960, 540});
  frame();
  EXPECT_EQ(heard.heard, 1);
  frame();  // still held
  EXPECT_EQ(heard.heard, 1);
  t.input.PressFinger(1, {960, 540});  // a second finger while one is down
  frame();
  EXPECT_EQ(heard.heard, 1);
  // Both fingers are lifted and two frames pass, so the next press is a single new finger and is
  // ignored only because of where it lands.
  t.input.ReleaseFinger(0, {960, 540});
  t.input.ReleaseFinger(1, {960, 540});
  frame();
  frame();
  t.input.PressFinger(0, {100, 100});  // beside it
  frame();
  EXPECT_EQ(heard.heard, 1);
  log::SetEcho(true);
}

}  // namespace
}  // namespace sg
