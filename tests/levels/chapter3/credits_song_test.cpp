// The song at the end of chapter 3: its lines and pictures on their cues, the staff roll and
// poem in the player's language, the close that saves the ending, and the early way out.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/install.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "levels/chapter3/credits_song.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::Paint;
using ED = LevelController_3_ED;

// GameController and Localisation are shared by the whole process, so the constructor puts back
// the endings, album, level and language that an earlier test may have changed.
class CreditsSongTest : public ::testing::Test {
 protected:
  CreditsSongTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    InstallAudio(t.app, true);
    // Saves go to a directory of this fixture's own, which the destructor deletes.
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    gc.Chapter3_Ending = {};
    gc.Chapter3_AlbumState = {};
    gc.Chapter3_MaxLevel = 0;
    Localisation::Get().SetLanguage("zh-CN");
  }
  ~CreditsSongTest() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // Starts fully opaque, so a test that finds a line or picture unseen shows that the controller
  // hid it.
  Paint& Thing(const std::string& name) {
    auto& p = t.app.CreateObject(name).Add<Paint>();
    p.colour = {1, 1, 1, 1};
    return p;
  }
  // The scene with a song of `length` seconds, `lines` song lines and `pictures` pictures.
  void Open(double length, int lines = 39, int pictures = 14) {
    for (int i = 0; i < lines; ++i) songLines.push_back(&Thing("Line" + std::to_string(i)));
    for (int i = 0; i < pictures; ++i) shown.push_back(&Thing("Picture" + std::to_string(i)));
    for (const char* k : {"sch", "tch", "jp", "en"}) {
      // A staff roll is a plain object while a poem carries a Paint, because tests read a poem's
      // alpha. Both start inactive, so an active staff roll is one the controller chose. The order
      // sch, tch, jp, en gives the indices 0 to 3 used below.
      staff.push_back(&t.app.CreateObject(std::string("Staff_") + k));
      poems.push_back(&Thing(std::string("Poem_") + k));
      staff.back()->SetActive(false);
      poems.back()->object().SetActive(false);
    }
    Object& hint = t.app.CreateObject("Leave");
    leave = &hint.Add<CanvasGroup>();
    leave->alpha = 0;
    end = &Thing("End");
    black = &Thing("AllBlack");
    Object& level = t.app.CreateObject("Level");
    // The controller's references are filled in between BeginBuild and EndBuild, so they are in
    // place before the first frame runs.
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    // The block does nothing but set Dark, which lets a test see from the chart whether the
    // controller ran FadeBlack.
    StoryParse parse =
        ParseStory("var Dark = false\n== FadeBlack\nset Dark = true\n", "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ed = &level.Add<ED>();
    for (auto* l : songLines) ed->SongLines.emplace_back(&l->object());
    for (auto* p : shown) ed->PictureContent.emplace_back(&p->object());
    ed->StaffContent_sch = staff[0], ed->StaffContent_tch = staff[1];
    ed->StaffContent_jp = staff[2], ed->StaffContent_en = staff[3];
    ed->PoemContent_sch = &poems[0]->object(), ed->PoemContent_tch = &poems[1]->object();
    ed->PoemContent_jp = &poems[2]->object(), ed->PoemContent_en = &poems[3]->object();
    ed->ExitCanvas = &hint;
    ed->EndContent = &end->object();
    ed->AllBlack = &black->object();
    // The clip has no samples; its length is stated outright, so a song of any duration costs no
    // audio data.
    ed->EndingSong.clip =
        std::make_shared<AudioClip>("song", "", length, 2, 44100, true, std::vector<short>{});
    t.app.EndBuild(&level);
    t.Frames(1);
    start = t.app.clock().time + 2.5;  // where the cues are counted from
  }
  // Steps frames until `seconds` after the cues' start, watching for a scene being asked for.
  void To(double seconds) {
    while (t.app.clock().time - start < seconds && next.empty()) t.Frames(1);
  }
  // Up and Gone leave a gap between 0.1 and 0.9, so something in the middle of a fade is neither,
  // and EXPECT_FALSE(Up(p)) says less than EXPECT_TRUE(Gone(p)).
  static bool Up(const Paint* p) { return p->colour.a > 0.9f; }
  static bool Gone(const Paint* p) { return p->colour.a < 0.1f; }
  int LinesUp() const {
    int n = 0;
    for (auto* l : songLines) n += Up(l);
    return n;
  }
  void Hold(double seconds) {
    t.input.PressFinger(0, {960, 540});
    // Counts whole frames at 60 a second, so 3.5 seconds is 210 frames with the finger down. The
    // frame after the release lets the controller see the finger lifted before the caller checks.
    for (int i = 0; i < int(seconds * 60); ++i) {
      t.app.Frame(1.0 / 60);
      t.input.BeginFrame();
    }
    t.input.ReleaseFinger(0, {960, 540});
    t.Frames(1);
  }

  // The process id keeps test processes running side by side out of each other's saves.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-chapter3-ed-" + std::to_string(::getpid()));
  test::TestApp t;
  std::vector<Paint*> songLines, shown, poems;
  std::vector<Object*> staff;
  CanvasGroup* leave;
  Paint *end, *black;
  Flowchart* chart;
  ED* ed;
  double start = 0;
  std::string next;
  // A scene request shows up here as a log line. For cannot load "Title", 19 characters long, the
  // name begins at 13 and the length is 19 - 0 - 13 - 1 = 5, the last 1 dropping the closing
  // quote; the name must therefore end the line. Declared last, the subscription is destroyed
  // before the string it writes to.
  log::Subscription loads = log::Listen([this](const LogLine& l) {
    const std::string load = "cannot load \"";
    if (auto at = l.text.find(load); at != std::string::npos)
      next = l.text.substr(at + load.size(), l.text.size() - at - load.size() - 1);
  });
};

TEST_F(CreditsSongTest, EachLineStaysFromItsCueToTheNextAndTheLastFadesTenSecondsOn) {
  Open(284);
  // The constructor set this to 0, so opening the scene is enough to raise it.
  EXPECT_EQ(GameController::instance().Chapter3_MaxLevel, 4);
  EXPECT_TRUE(Gone(songLines[0])) << "the lines start unseen";
  To(19.5);
  EXPECT_EQ(LinesUp(), 0);
  // These are moments at which a line is fully up, not the cue times themselves. A count of one
  // beside the named line shows that its predecessor has already faded.
  const std::pair<double, int> cues[] = {{21, 0}, {25, 1}, {103, 14}, {259, 37}, {265, 38}};
  for (auto [at, line] : cues) {
    To(at);
    EXPECT_TRUE(Up(songLines[size_t(line)])) << at;
    EXPECT_EQ(LinesUp(), 1) << at;
  }
  // The last line has no successor to replace it, so it goes by time alone: still up at 270.5 and
  // gone by 272.
  To(270.5);
  EXPECT_EQ(LinesUp(), 1);
  To(272);
  EXPECT_EQ(LinesUp(), 0);
}

TEST_F(CreditsSongTest, TheFirstPictureFadesInAloneAndEachLaterOneAfterItsPredecessorHasGone) {
  Open(284);
  To(27.9);
  EXPECT_TRUE(Gone(shown[0]));
  To(31);  // line 2's cue, 28 s
  EXPECT_TRUE(Up(shown[0]));
  To(49);  // line 4's cue, 48.5 s: the hill goes first
  EXPECT_FALSE(Up(shown[1]));
  // Nearly two seconds after the cue the second picture has still not begun to show; by 53.5 the
  // two have changed places.
  To(50.4);
  EXPECT_TRUE(Gone(shown[1])) << "not before the first has gone";
  To(53.5);
  EXPECT_TRUE(Gone(shown[0]));
  EXPECT_TRUE(Up(shown[1]));
  To(244);  // the last picture, at 239 s
  EXPECT_TRUE(Up(shown[13]));
  for (int k = 0; k < 13; ++k) EXPECT_TRUE(Gone(shown[size_t(k)])) << k;
}

TEST_F(CreditsSongTest, TheStaffRollAndPoemFollowTheLanguageAndAnyOtherIsEnglish) {
  const std::pair<const char*, int> cases[] = {{"zh-CN", 0}, {"zh-TW", 1}, {"ja", 2},
                                               {"en", 3},    {"fr", 3},    {"de", 3}};
  Open(284);
  // The handler is called directly after each change of language, so one open scene serves all six
  // codes. The last two have no variant of their own and must land on index 3, the English one.
  for (auto [code, variant] : cases) {
    Localisation::Get().SetLanguage(code);
    ed->LocalizationHandle();
    EXPECT_EQ(ed->StaffContent.get(), staff[size_t(variant)]) << code;
    EXPECT_EQ(ed->PoemContent.get(), &poems[size_t(variant)]->object()) << code;
    EXPECT_TRUE(staff[size_t(variant)]->activeSelf()) << code;
  }
}

// A song shorter than its cues: the close begins five seconds before it ends and the remaining
// cues never come; the ending and picture 11 are saved only at the very end.
TEST_F(CreditsSongTest, TheCloseComesFiveSecondsBeforeTheSongEndsAndSavesOnlyAtTheEnd) {
  Open(60);
  auto& gc = GameController::instance();
  To(56);
  EXPECT_TRUE(ed->IsEndGame);
  EXPECT_TRUE(Up(songLines[4])) << "the line at 48.5 s is the last to come";
  To(58);
  EXPECT_TRUE(Up(poems[0]));
  EXPECT_TRUE(Gone(end));
  To(80);
  EXPECT_TRUE(Gone(songLines[5]));
  EXPECT_TRUE(Up(end));
  // The end text is already up at 80, yet nothing is recorded; the flags turn between here and 86,
  // by which time the black cover is up too.
  EXPECT_FALSE(gc.Chapter3_Ending[1]) << "not yet";
  To(86);
  EXPECT_TRUE(Up(black));
  EXPECT_TRUE(gc.Chapter3_Ending[1]);
  EXPECT_TRUE(gc.Chapter3_AlbumState[11]);
  // The stored text has one digit per ending, so with ending 0 unset and ending 1 set it reads 01.
  EXPECT_EQ(gc.store().GetString("Chapter3_EndingData", ""), "01");
  To(95);
  EXPECT_EQ(next, "Title");
}

TEST_F(CreditsSongTest, HoldingLeavesOnlyAfterTheEndHasBeenSeenAndOnlyAfterFourSeconds) {
  Open(284);
  // Five seconds is longer than the four that leaving takes, so it is the unset ending flag that
  // keeps the hold from working.
  Hold(5);
  EXPECT_FALSE(chart->GetBooleanVariable("Dark")) << "a first viewing sits through";
  EXPECT_FLOAT_EQ(leave->alpha, 0);

  GameController::instance().Chapter3_Ending[1] = true;
  Hold(3.5);  // lifted too soon: the count starts again
  EXPECT_FALSE(chart->GetBooleanVariable("Dark"));
  t.Seconds(1);
  EXPECT_FLOAT_EQ(leave->alpha, 0) << "the hint goes with the finger";
  t.input.PressFinger(0, {960, 540});
  // At 0.6 seconds the half-second fade is complete, but the hold is far short of four seconds, so
  // this press shows the hint without leaving.
  t.Seconds(0.6);
  EXPECT_FLOAT_EQ(leave->alpha, 1) << "a full fade takes half a second";
  t.input.ReleaseFinger(0, {960, 540});
  t.Frames(1);
  Hold(4.2);
  EXPECT_TRUE(chart->GetBooleanVariable("Dark"));
  EXPECT_FALSE(GameController::instance().Chapter3_AlbumState[11]) << "nothing saved this way";
  // The 200 is just an upper limit; To stops as soon as the title is asked for.
  To(200);
  EXPECT_EQ(next, "Title");
}

TEST_F(CreditsSongTest, TheContentCheckKeepsTheSceneWithinItsCues) {
  // One line and one picture more than the defaults of 39 and 14, so the check has one complaint
  // for each list.
  Open(284, 40, 15);
  auto said = test::CheckSays(*ed);
  // Must be an ASSERT, since the lines below index into the list.
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("SongLines holds 40"), std::string::npos);
  EXPECT_NE(said[1].find("PictureContent holds 15"), std::string::npos);
}

}  // namespace
}  // namespace sg
