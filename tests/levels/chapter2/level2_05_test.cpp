// Level 2-5: his notes in their windows, the misses and her lessons, the kiss.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter2/level2_05_piano_duet.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::CheckSays;

using LevelState = LevelController_25::LevelState;

// Ends the line with MusicStart on a touch, as the say dialog does when the story's last line
// before a try is tapped away.
struct LineCloser : Component {
  LevelController_25* level = nullptr;
  bool armed = false;
  void Update() override {
    for (const Touch& t : Application::Current().input().touches())
      if (armed && t.phase == TouchPhase::Began) {
        armed = false;
        level->MusicStart();
      }
  }
};

// His notes at 1 s and 2 s of the music, windows of 0.41 s either side (so that no edge falls
// on a frame of 1/60 s); the story counts the blocks the level runs. A closer stands in for the
// say dialog: its Update, which runs before the level's, ends the line with MusicStart.
class Level25Test : public ::testing::Test {
 protected:
  Level25Test() {
    static bool registered = false;
    if (!registered) {
      RegisterRenderTypes(TypeRegistry::Get());
      RegisterUITypes(TypeRegistry::Get());
    }
    registered = true;
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    gc.Chapter2_MaxLevel = 0;
    gc.Chapter2_AlbumState = {};
    bubble.emplace("Bubble", *ParseYaml("name: Bubble\nchildren:\n  - {name: Number, UIText: {}}\n",
                                        "test", nullptr));
    Object& music = t.app.CreateObject("Music");
    her = &music.Add<AudioSource>();
    his = &t.app.CreateObject("His").Add<AudioSource>();
    both = &t.app.CreateObject("Both").Add<AudioSource>();
    both->volume = 0;
    frame = &t.app.CreateObject("Frame");
    frame->Add<Sprite>().color = glm::vec4(1, 1, 1, 0);
    canvas = &t.app.CreateObject("CountIn");
    closer = &t.app.CreateObject("SayDialog").Add<LineCloser>();
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(
        "var Opened = 0\nvar Laughed = 0\nvar Lessons = 0\nvar Shown = 0\nvar Kissed = 0\n"
        "== Talk1\nset Opened += 1\n== FailTalk1\nset Laughed += 1\n"
        "== FailTalk2\nset Lessons += 1\n== FailTalk3\nset Shown += 1\n"
        "== SucessBlock\nset Kissed += 1\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_25>();
    ctrl->PushButtonTime = {1.0f, 2.0f};
    ctrl->PushTimeGap = 0.41f;
    closer->level = ctrl;
    ctrl->BgMusic = Ref<AudioSource>(her);
    ctrl->PlayerMusic = Ref<AudioSource>(his);
    ctrl->OriginMusic = Ref<AudioSource>(both);
    ctrl->IndicationFrame = Ref<Object>(frame);
    ctrl->TeachBubbleCanvas = Ref<Object>(canvas);
    ctrl->TeachBubbleObj = TemplateRef{&*bubble};
    t.app.EndBuild(&level);
    Frame();
  }
  ~Level25Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  double Now() { return t.app.clock().time; }
  void Frame() {
    t.input.BeginFrame();
    t.app.Frame(1.0 / 60);
  }
  // A touch that begins in the next frame, anywhere.
  void Tap() {
    t.input.BeginFrame();
    t.input.PressFinger(0, {300, 300});
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
    t.input.ReleaseFinger(0, {300, 300});
    t.app.Frame(1.0 / 60);
  }
  // Frames without a touch for as long as the next frame would still be at or before `time`.
  void UpTo(double time) {
    while (Now() + 1.0 / 60 <= time) Frame();
  }
  // Music time of the frame after this one.
  double MusicTimeNext() { return Now() + 1.0 / 60 - ctrl->MusicStartTime; }
  void StartTry() {
    ctrl->MusicStart();
    Frame();
    Tap();
  }
  // Plays the note `i` right, in the middle of its window.
  void Hit(int i) {
    UpTo(ctrl->MusicStartTime + ctrl->PushButtonTime[size_t(i)]);
    Tap();
  }
  // How often the story ran a block.
  int Count(const std::string& block) {
    static const std::map<std::string, std::string> kCounter = {{"Talk1", "Opened"},
                                                                {"FailTalk1", "Laughed"},
                                                                {"FailTalk2", "Lessons"},
                                                                {"FailTalk3", "Shown"},
                                                                {"SucessBlock", "Kissed"}};
    return chart->GetIntegerVariable(kCounter.at(block));
  }
  // A try that misses at once: a tap before the first window.
  void MissOnce() {
    StartTry();
    Tap();
  }
  float FrameAlpha() const { return GetColor(*frame).a; }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-level25-" + std::to_string(::getpid()));
  test::TestApp t;
  std::optional<Template> bubble;
  LineCloser* closer;
  AudioSource *her, *his, *both;
  Object* frame;
  Object* canvas;
  Flowchart* chart;
  LevelController_25* ctrl;
};

TEST_F(Level25Test, TheDuetOpensLevelFiveAndItsPictureAndTheOpeningTalkRunsTalk1) {
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.Chapter2_MaxLevel, 5);
  EXPECT_TRUE(gc.Chapter2_AlbumState[3]);
  EXPECT_FALSE(gc.Chapter2_AlbumState[4]);
  ctrl->OnForeSayDone();
  EXPECT_EQ(Count("Talk1"), 1);
}

TEST_F(Level25Test, OnlyATapAfterMusicStartStartsTheMusic) {
  Tap();  // still talking
  EXPECT_EQ(ctrl->State, LevelState::Talking);
  // The touch that closed the last line, in the frame of MusicStart, is not his.
  closer->armed = true;
  Tap();
  EXPECT_EQ(ctrl->State, LevelState::WaittingPlayerStart);
  Tap();
  EXPECT_EQ(ctrl->State, LevelState::PlayingMusic);
  EXPECT_NEAR(ctrl->MusicStartTime, Now() - 1.0 / 60, 1e-4);  // the tap's frame
  EXPECT_EQ(ctrl->PushTimeId, 0);
}

// Each case taps the first note at one moment of its window's edges and says whether it counts.
TEST_F(Level25Test, TheWindowOpensAndClosesBeforeTheTapIsLookedAt) {
  struct Case {
    const char* what;
    double at;  // the tap comes in the first frame past this music time
    bool counts;
  };
  const Case cases[] = {
      {"well before the window", 0.3, false},
      {"in the last frame before a - g", 0.59 - 1.0 / 60, false},
      {"in the frame that first passes a - g", 0.59, true},
      {"on the note", 1.0, true},
      {"in the last frame before a + g", 1.41 - 1.0 / 60, true},
      {"in the frame that first passes a + g", 1.41, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int misses = Count("FailTalk1") + Count("FailTalk2");
    StartTry();
    while (MusicTimeNext() <= c.at) Frame();
    Tap();
    // A tap in the frame a window closes untapped is one miss, not a second one for the tap.
    EXPECT_EQ(Count("FailTalk1") + Count("FailTalk2") - misses, c.counts ? 0 : 1);
    EXPECT_EQ(ctrl->State, c.counts ? LevelState::PlayingMusic : LevelState::Talking);
    if (c.counts) {
      EXPECT_TRUE(ctrl->IsAlreadyInput);
      Tap();  // a second tap in the same window is a miss too
      EXPECT_EQ(ctrl->State, LevelState::Talking);
    }
  }
}

TEST_F(Level25Test, AWindowThatClosesWithoutATapIsAMissAndKeepsItsNoteUntilTheNextTry) {
  StartTry();
  Hit(0);
  UpTo(ctrl->MusicStartTime + 2.41);
  EXPECT_EQ(ctrl->State, LevelState::PlayingMusic);
  EXPECT_EQ(ctrl->PushTimeId, 1);
  Frame();
  Frame();
  EXPECT_EQ(ctrl->State, LevelState::Talking);
  EXPECT_EQ(Count("FailTalk1"), 1);
  EXPECT_EQ(ctrl->PushTimeId, 1);
  StartTry();
  EXPECT_EQ(ctrl->PushTimeId, 0);
}

TEST_F(Level25Test, EveryThirdMissIsALessonAndTheCountsStartOver) {
  for (int i = 0; i < 7; ++i) MissOnce();
  EXPECT_EQ(Count("FailTalk2"), 2);
  EXPECT_EQ(Count("FailTalk1"), 5);
  EXPECT_EQ(ctrl->EducationTime, 2);
  EXPECT_EQ(ctrl->FailTime, 1);
}

TEST_F(Level25Test, TheLastRightNoteIsAKissThenTheWholePieceFadesIn) {
  StartTry();
  Hit(0);
  Hit(1);
  EXPECT_EQ(ctrl->State, LevelState::Talking);
  t.Seconds(3);  // the last window's end is no longer looked at
  EXPECT_EQ(Count("FailTalk1"), 0);
  EXPECT_EQ(Count("SucessBlock"), 1);
  EXPECT_GT(both->volume, 0.15f);
  EXPECT_LT(both->volume, 0.4f);
  EXPECT_NEAR(her->volume, 1 - both->volume, 1e-5);
  t.Seconds(4);
  EXPECT_EQ(both->volume, 1);
  EXPECT_EQ(her->volume, 0);
}

TEST_F(Level25Test, FromTheThirdLessonTheFrameFlashesAFifthOfASecondBeforeEachNote) {
  ctrl->EducationTime = 2;
  StartTry();
  EXPECT_EQ(FrameAlpha(), 0);  // not yet
  ctrl->EducationTime = 3;
  StartTry();
  EXPECT_NEAR(FrameAlpha(), 0.2f, 1e-5);
  UpTo(ctrl->MusicStartTime + 0.8);
  EXPECT_NEAR(FrameAlpha(), 0.2f, 1e-5);
  Frame();
  EXPECT_GT(FrameAlpha(), 0.9f);
  t.Seconds(0.25);
  EXPECT_NEAR(FrameAlpha(), 0.2f, 1e-5);  // back where it rests
  Tap();
  Hit(1);
  t.Seconds(0.3);
  EXPECT_EQ(FrameAlpha(), 0);  // the try is over
}

TEST_F(Level25Test, FromTheFifthLessonShesCountsThreeTwoOneBeforeEachNote) {
  auto numbers = [&] {
    std::string out;
    for (const auto& child : canvas->children())
      if (Object* n = child->child(0)) out += n->Get<UIText>()->text;
    return out;
  };
  ctrl->EducationTime = 4;
  StartTry();
  Hit(0);
  EXPECT_EQ(numbers(), "");
  ctrl->EducationTime = 5;
  StartTry();
  EXPECT_EQ(numbers(), "321");  // all past at once for a note 1 s in
  Hit(0);
  Frame();
  UpTo(ctrl->MusicStartTime + 1.41);
  Frame();  // the first window closes
  EXPECT_EQ(numbers(), "321");
  Frame();
  EXPECT_EQ(numbers(), "321321");  // the second note's: 2 s in, so only after the first's end
}

TEST_F(Level25Test, TheDemonstrationPlaysHisPartAndUsesTheFrameFromTheSecondLesson) {
  for (int lessons : {1, 2}) {
    SCOPED_TRACE(lessons);
    ctrl->EducationTime = lessons;
    ctrl->AutoPlay();
    float brightest = 0;
    for (int f = 0; f < 60 * 5; ++f) {
      Frame();
      brightest = std::max(brightest, FrameAlpha());
    }
    EXPECT_EQ(ctrl->PushTimeId, 2);
    EXPECT_EQ(Count("FailTalk3"), lessons);
    EXPECT_EQ(brightest > 0.9f, lessons >= 2);
    EXPECT_EQ(FrameAlpha(), 0);
    EXPECT_EQ(ctrl->State, LevelState::Talking);  // taps during it are not his
  }
}

TEST_F(Level25Test, TheContentCheckRefusesNoNotesAndNotesThatOverlap) {
  auto check = [&] { return CheckSays(*ctrl); };
  EXPECT_TRUE(check().empty());
  ctrl->PushButtonTime = {};
  ASSERT_EQ(check().size(), 1u);
  EXPECT_NE(check()[0].find("empty"), std::string::npos);
  ctrl->PushButtonTime = {1.0f, 1.5f};
  EXPECT_EQ(check().size(), 1u);
  ctrl->PushButtonTime = {2.0f, 1.0f};
  EXPECT_FALSE(check().empty());
}

}  // namespace
}  // namespace sg
