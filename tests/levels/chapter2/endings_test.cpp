// Chapter 2's three endings: which room ending 1 shows, the order of each ending's pictures and
// talks, and the way back to the title with the ending marked and saved.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/endings.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::Paint;

// Every talk block records that it ran in `Said` and then waits for the test's TalkDone.
const char* kStory =
    "var Said = \"\"\nvar IsPiano = false\nvar Ended = false\n"
    "== BreakFrist\nset Said = \"BreakFrist\"\n== BreakFrist2\nset Said = \"BreakFrist2\"\n"
    "== BreakAfter\nset Said = \"BreakAfter\"\n== BreakAfter2\nset Said = \"BreakAfter2\"\n"
    "== talk1\nset Said = \"talk1\"\n== talk2\nset Said = \"talk2\"\n"
    "== talk3\nset Said = \"talk3\"\n== Talk\nset Said = \"Talk\"\n"
    "== EndBlock\nset Ended = true\n";

// One ending scene on a bare application: its layers, its flowchart and its controller.
class EndingStage {
 public:
  // The members declared at the bottom, dir and t, are already built when this body runs. The game
  // state outlives each stage, so endings, pictures and the pause flag are cleared here;
  // Chapter2EndLevel and IsLevel22Success are not, and a test that depends on them sets them
  // itself.
  EndingStage() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();  // one game state for the whole test program
    gc.Chapter2_Ending = {};
    gc.Chapter2_AlbumState = {};
    gc.IsGamePaused = false;
  }
  // The folder is named after the process only, so successive stages use the same path. Removing
  // it here lets the next stage begin without a save file.
  ~EndingStage() {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // Makes an object whose opacity a test can read back. Call it before Build, whose wire callback
  // needs the layers to exist.
  Paint* Layer(const char* name) {
    Paint& p = t.app.CreateObject(name).Add<Paint>();
    return &p;
  }
  template <class C>
  C& Build(const std::function<void(C&)>& wire) {
    // The story is set before the controller is added, and wire fills the controller's references
    // before EndBuild and the first frame. When Build returns, the controller has done its entry
    // work: the tests check hidden layers and unlocked pictures straight away.
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(kStory, "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    C& c = level.Add<C>();
    wire(c);
    t.app.EndBuild(&level);
    t.Frames(1);
    return c;
  }
  std::string Said() const { return chart->GetStringVariable("Said"); }
  static Ref<Object> R(Paint* p) { return Ref<Object>(&p->object()); }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-endings-" + std::to_string(::getpid()));
  test::TestApp t;
  Flowchart* chart = nullptr;
};

// Gives the TEST_F tests one stage each. The test of ending 1 needs a new stage for each row, so
// it makes its own and sits in a separate suite, as GoogleTest does not let TEST and TEST_F share
// one.
class EndingsTest : public ::testing::Test, public EndingStage {};

// The piano room needs both the purchase and a break anywhere but level 1. The first row has the
// purchase flag set and still gets the radio room, because its end level is 1; that level is also
// the one that selects the BreakFrist talks.
TEST(EndingOneTest, TheRoomOfEndingOneFollowsWhereTheStoryBrokeAndThePiano) {
  struct Case {
    int endLevel;
    bool pianoBought;
    bool piano;
    const char *first, *second;
  };
  for (Case c : {Case{1, true, false, "BreakFrist", "BreakFrist2"},
                 Case{8, false, false, "BreakAfter", "BreakAfter2"},
                 Case{0, true, true, "BreakAfter", "BreakAfter2"},
                 Case{3, true, true, "BreakAfter", "BreakAfter2"}}) {
    SCOPED_TRACE(c.endLevel);
    EndingStage s;
    auto& t = s.t;
    auto Layer = [&](const char* n) { return s.Layer(n); };
    auto R = EndingStage::R;
    auto& gc = GameController::instance();
    // Both have to be set before Build, since the room is already chosen when it returns.
    gc.Chapter2EndLevel = c.endLevel;
    gc.IsLevel22Success = c.pianoBought;
    Paint *container = Layer("Container"), *room = Layer("Room");
    Paint *pianoRoom = Layer("PianoRoom"), *pianoPic = Layer("PianoPicture");
    Paint *radioRoom = Layer("RadioRoom"), *radioPic = Layer("RadioPicture");
    auto& e = s.Build<EndingController_21>([&](EndingController_21& e) {
      e.Container = R(container);
      e.Room = R(room);
      e.piano_Room = R(pianoRoom);
      e.piano_Container = R(pianoPic);
      e.radio_Room = R(radioRoom);
      e.radio_Container = R(radioPic);
    });
    EXPECT_EQ(e.IsPiano, c.piano);
    EXPECT_EQ(s.chart->GetBooleanVariable("IsPiano"), c.piano);
    // The room not chosen is switched off, while the chosen one is active but fully transparent,
    // ready to be faded in later.
    Paint* shown = c.piano ? pianoRoom : radioRoom;
    Paint* gone = c.piano ? radioRoom : pianoRoom;
    Paint* picture = c.piano ? pianoPic : radioPic;
    EXPECT_FALSE(gone->object().activeSelf());
    EXPECT_TRUE(shown->object().activeSelf());
    EXPECT_EQ(shown->colour.a, 0);
    EXPECT_EQ(container->colour.a, 0);
    EXPECT_TRUE(gc.Chapter2_AlbumState[8] && gc.Chapter2_AlbumState[9] &&
                gc.Chapter2_AlbumState[10]);

    e.OnForeSayDone();
    EXPECT_EQ(s.Said(), c.first);
    // Twenty seconds is longer than the whole stretch from TalkDone to the second talk, so a
    // sequence running on a timer alone would be caught here.
    t.Seconds(20);
    EXPECT_EQ(room->colour.a, 1);  // nothing moves on until the talk is done
    e.TalkDone();
    t.Seconds(2.5);  // the room as it was: the picture over it
    EXPECT_EQ(picture->colour.a, 1);
    EXPECT_EQ(room->colour.a, 0);
    // This adds 11 s to the 2.5 s above: at 13.5 s after TalkDone the second talk has not begun,
    // and at 14.5 s it has.
    t.Seconds(1 + 3 + 3.5 + 4 - 0.5);
    EXPECT_NE(s.Said(), c.second);
    t.Seconds(1);
    EXPECT_EQ(s.Said(), c.second);
    EXPECT_EQ(room->colour.a, 1);  // and as it is now
    EXPECT_EQ(shown->colour.a, 1);
    EXPECT_EQ(picture->colour.a, 0);
    e.TalkDone();
    t.Seconds(1.2);
    EXPECT_TRUE(s.chart->GetBooleanVariable("Ended"));
  }
}

TEST_F(EndingsTest, ThePlatformShowsHerThenHimBetweenTheTalks) {
  Paint *girl = Layer("Girl"), *boy = Layer("Boy"), *black = Layer("AllBlack");
  auto& e = Build<EndingController_22>([&](EndingController_22& e) {
    e.Girl = R(girl);
    e.Boy = R(boy);
    e.AllBlack = R(black);
  });
  EXPECT_EQ(girl->colour.a, 0);
  EXPECT_EQ(boy->colour.a, 0);
  auto& gc = GameController::instance();
  EXPECT_TRUE(gc.Chapter2_AlbumState[11] && gc.Chapter2_AlbumState[12]);
  // From here each TalkDone releases one step: first her picture and talk2, then his picture and
  // talk3, then the end block. The waits are just long enough for the fade in between.
  e.OnForeSayDone();
  t.Seconds(1.6);
  EXPECT_EQ(black->colour.a, 0);
  EXPECT_EQ(Said(), "talk1");
  e.TalkDone();
  t.Seconds(2.1);
  EXPECT_EQ(girl->colour.a, 1);
  EXPECT_EQ(boy->colour.a, 0);
  EXPECT_EQ(Said(), "talk2");
  e.TalkDone();
  t.Seconds(2.1);
  EXPECT_EQ(boy->colour.a, 1);
  EXPECT_EQ(Said(), "talk3");
  EXPECT_FALSE(chart->GetBooleanVariable("Ended"));
  e.TalkDone();
  t.Seconds(1.1);
  EXPECT_TRUE(chart->GetBooleanVariable("Ended"));
}

TEST_F(EndingsTest, ThreeThingsGoOneByOneThenHerQuestionInTheDarkAndTheEndingIsKept) {
  Paint *a = Layer("Line"), *b = Layer("Suitcase"), *c = Layer("Chalk"), *black = Layer("Black");
  auto& e = Build<EndingController_23>([&](EndingController_23& e) {
    e.Obj1 = R(a);
    e.Obj2 = R(b);
    e.Obj3 = R(c);
    e.AllBlack = R(black);
  });
  EXPECT_TRUE(GameController::instance().Chapter2_AlbumState[13]);
  e.OnForeSayDone();
  // One thing goes every 4 s, and the extra 0.1 s puts each check just past a fade. At 4.1 s the
  // first is gone and the second still whole, at 8.1 s the second is gone, at 12.1 s the third.
  // Black is full at 16.1 s, and the talk has begun by 18.2 s.
  t.Seconds(3 + 1.1);
  EXPECT_EQ(a->colour.a, 0);
  EXPECT_EQ(b->colour.a, 1);
  t.Seconds(4);
  EXPECT_EQ(b->colour.a, 0);
  EXPECT_EQ(c->colour.a, 1);
  t.Seconds(4);
  EXPECT_EQ(c->colour.a, 0);
  t.Seconds(4);
  EXPECT_EQ(black->colour.a, 1);
  EXPECT_NE(Said(), "Talk");
  t.Seconds(2.1);
  EXPECT_EQ(Said(), "Talk");

  // Twice: a replayed ending marks the same flag and saves again.
  for (int i = 0; i < 2; ++i) {
    // Without this, the file left by the first pass would satisfy the check in the second.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(dir / "saveData.txt");
    e.NextLevel();
    EXPECT_EQ(t.app.pendingScene(), "Title");
    EXPECT_TRUE(GameController::instance().Chapter2_Ending[2]);
    std::ifstream in(dir / "saveData.txt");
    std::stringstream text;
    text << in.rdbuf();
    // If no file was written the stream has nothing to give, text stays empty and the search fails
    // the test.
    EXPECT_NE(text.str().find("Chapter2_EndingData"), std::string::npos);
  }
}

}  // namespace
}  // namespace sg
