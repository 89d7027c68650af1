// Level 2-3: the note waves, the circling path, her outline, and the two ways the level ends.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/level2_03_note.h"
#include "levels/chapter2/level2_03_overtime.h"
#include "levels/chapter2/register.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::Paint;

using test::CheckSays;

// Notes start at (6, 0) and fly 1.5 units a second to their places at (0, 0), (0, 2) and
// (0, -2), 6 s away or a little more; the path is a triangle about (-3, 0).
class Level23Test : public ::testing::Test {
 protected:
  Level23Test() {
    // The static makes this lambda run once per process, although the fixture is built anew for
    // each test.
    static const bool registered = [] {
      RegisterPhysicsTypes(TypeRegistry::Get());
      RegisterRenderTypes(TypeRegistry::Get());
      RegisterChapter2Types(TypeRegistry::Get());
      return true;
    }();
    (void)registered;
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    // GameController is one instance shared by the tests in the process, so what an earlier test
    // left in these fields is overwritten before the level starts. The piano counts as bought
    // unless a test says otherwise.
    auto& gc = GameController::instance();
    gc.IsLevel22Success = true;
    gc.Chapter2EndLevel = 0;
    gc.Chapter2_AlbumState = {};
    Object& cam = t.app.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
    t.app.CreateObject("Hub").Add<MyEventManager>();
    // The optional owns the template, and the level is handed only its address below, so the note
    // must be filled in first and not be replaced while the level is in use.
    note.emplace("Note", *ParseYaml("name: Note\nCircleCollider2D: {radius: 0.5}\n"
                                    "MelodyController_23: {}\n"
                                    "children: [{name: Drawing, Sprite: {maskInteraction: 1}}]\n",
                                    "test", nullptr));
    auto place = [&](const char* name, glm::vec3 at, Object* parent = nullptr) {
      Object& o = t.app.CreateObject(name, parent);
      o.transform().SetPosition(at);
      return &o;
    };
    Object* path = place("Path", {0, 0, 0});
    place("P0", {-3, 2, 0}, path);
    place("P1", {-5, -1, 0}, path);
    place("P2", {-1, -1, 0}, path);
    auto painted = [&](const char* name) {
      Object* o = place(name, {0, 0, 0});
      paints.push_back(&o->Add<Paint>());
      return Ref<Object>(o);
    };

    Object& level = t.app.CreateObject("Level");
    // The controller's references are filled in between BeginBuild and EndBuild, and the frame
    // after that lets it start. Tests therefore begin with the faces already shown or hidden and
    // the album already updated.
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(
        "var IsSuccess = false\nvar Won = false\nvar Lost = false\n"
        "== SucessBlock2\nset Won = true\n== FailBlock2\nset Lost = true\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_23>();
    ctrl->Melodies_Original = {TemplateRef{&*note}};
    ctrl->PathContainer = Ref<Object>(path);
    ctrl->MelodiesStartPos = Ref<Object>(place("Start", {6, 0, 0}));
    ctrl->MelodiesEndPoss = {Ref<Object>(place("R0", {0, 0, 0})),
                             Ref<Object>(place("R1", {0, 2, 0})),
                             Ref<Object>(place("R2", {0, -2, 0}))};
    ctrl->GirlOutLine = painted("Outline");
    ctrl->Girl = painted("Girl");
    ctrl->Boy_Work = painted("Work");
    ctrl->Boy_Watch = painted("Watch");
    ctrl->Boy_Enjoy = painted("Enjoy");
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  // The body runs before the members are destroyed, so the save folder goes while the app still
  // exists. Echo is switched back on for whatever test runs next in the process.
  ~Level23Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  float Alpha(const Ref<Object>& o) const { return GetColor(*o).a; }
  // The notes made so far, in the order the controller holds them. Empty references are passed
  // over, so the size counts notes that exist, not slots.
  std::vector<MelodyController_23*> Notes() const {
    std::vector<MelodyController_23*> out;
    for (const Ref<Object>& m : ctrl->Melodies)
      if (m) out.push_back(m->Get<MelodyController_23>());
    return out;
  }
  // Taps every note of the current wave once they have all arrived, as a player would.
  void TapTheWave() {
    // The wait has to outlast the longest flight, because a tap on a note still under way is
    // ignored. Notes of earlier waves are skipped by their IsClicked; they are circling by now.
    t.Seconds(7);
    for (MelodyController_23* n : Notes())
      if (!n->IsClicked) Tap(*n);
  }
  // Presses where the note is at this moment, at 100 pixels to a unit from the screen centre: a
  // note at (0, 2) is pressed at (960, 740). Press and release get a frame each, so a tap also
  // moves the clock on by 2/60 s.
  void Tap(MelodyController_23& n) {
    glm::vec3 at = n.transform().position();
    glm::vec2 screen{960 + 100 * at.x, 540 + 100 * at.y};
    t.input.PressFinger(0, screen);
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
    t.input.ReleaseFinger(0, screen);
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }

  // The process id keeps test processes running side by side out of each other's save folder.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("level23-" + std::to_string(getpid()));
  test::TestApp t;
  // Built from t.app, so it must stay declared after t: members are constructed in the order of
  // declaration.
  PointerDispatch dispatch{t.app};
  std::optional<Template> note;
  std::vector<Paint*> paints;
  Flowchart* chart = nullptr;
  LevelController_23* ctrl = nullptr;
};

TEST_F(Level23Test, AtTheStartSheIsUnseenHeWorksAndTheOfficePictureIsUnlocked) {
  EXPECT_EQ(Alpha(ctrl->Girl), 0);
  EXPECT_EQ(Alpha(ctrl->GirlOutLine), 0);
  EXPECT_EQ(Alpha(ctrl->Boy_Work), 1);
  EXPECT_EQ(Alpha(ctrl->Boy_Watch), 0);
  EXPECT_EQ(Alpha(ctrl->Boy_Enjoy), 0);
  EXPECT_EQ(GameController::instance().Chapter2_MaxLevel, 3);
  EXPECT_TRUE(GameController::instance().Chapter2_AlbumState[2]);
}

TEST_F(Level23Test, ThePathIsTheContainersPointsInHierarchyOrderClosedOnTheFirst) {
  Object& box = t.app.CreateObject("Box");
  Object& a = t.app.CreateObject("A", &box);
  a.transform().SetPosition({1, 0, 0});
  // The container itself, at the origin, is not a point. With a single child the closing copy of
  // the first point is the only other entry.
  EXPECT_EQ(LevelController_23::ClosedPath(box),
            (std::vector<glm::vec3>{{1, 0, 0}, {1, 0, 0}}));  // one point, twice
  Object& inner = t.app.CreateObject("Inner", &a);
  inner.transform().SetPosition({2, 0, 0});
  // B is a sibling of A, yet comes after Inner: the walk goes down into a child before moving to
  // the next one. Level by level it would give 1, 3, 2 instead of 1, 2, 3.
  t.app.CreateObject("B", &box).transform().SetPosition({3, 0, 0});
  EXPECT_EQ(LevelController_23::ClosedPath(box),
            (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 0, 0}}));
  // Inner has no children, so there is no first point to close on and the result is empty, not its
  // own position.
  EXPECT_TRUE(LevelController_23::ClosedPath(inner).empty());
}

TEST_F(Level23Test, WavesOfOneTwoThreeAndThreeEachWaitForTheOneBeforeToBeTapped) {
  ctrl->OnForeSayDone();
  t.Frames(1);
  ASSERT_EQ(Notes().size(), 1u);
  // On its way it cannot be tapped.
  t.Seconds(1);
  Tap(*Notes()[0]);
  EXPECT_FALSE(Notes()[0]->IsClicked);
  // Left untapped, the level waits in the first wave.
  t.Seconds(30);
  EXPECT_EQ(Notes().size(), 1u);
  for (size_t wave : {1u, 2u, 3u, 3u}) {
    SCOPED_TRACE(wave);
    // Runs through 1, 3, 6 and 9 as the waves add 2, 3 and 3. In the last pass nothing is left to
    // come, and the check after the loop confirms that no tenth note appears.
    size_t before = Notes().size();
    TapTheWave();
    EXPECT_EQ(Notes().size(), before);  // the next wave comes a second later
    t.Seconds(1.1);
    if (before < 9) EXPECT_EQ(Notes().size(), before + (before == 1 ? 2 : 3));
  }
  EXPECT_EQ(Notes().size(), 9u);
}

TEST_F(Level23Test, ATappedNoteShowsEverywhereCirclesAndTheFirstTurnsHimToEnjoying) {
  ctrl->OnForeSayDone();
  t.Seconds(1.1);
  EXPECT_EQ(Alpha(ctrl->Boy_Watch), 1);  // he looks up as the notes come
  t.Seconds(6);
  MelodyController_23& first = *Notes()[0];
  Tap(first);
  ASSERT_TRUE(first.IsClicked);
  EXPECT_EQ(first.object().GetInChildren<Sprite>()->maskInteraction, Masking::None);
  t.Seconds(1.1);
  EXPECT_EQ(Alpha(ctrl->Boy_Enjoy), 1);
  EXPECT_EQ(Alpha(ctrl->Boy_Watch), 0);
  // It goes to the path's first point, then round: away from its place and back past it.
  t.Seconds(4);
  EXPECT_GT(glm::distance(first.transform().position(), glm::vec3(0, 0, 0)), 1);
  // A later tap on it, and the turn, happen once only.
  Tap(first);
  // Half transparent is a value no finished fade leaves behind. If the event, raised directly
  // here, started the turn a second time, the fade would move it away from 0.5.
  ctrl->Boy_Enjoy->Get<Paint>()->colour.a = 0.5f;
  MyEventManager::TriggerEvent("MelodyClicked");
  t.Seconds(1.1);
  EXPECT_EQ(Alpha(ctrl->Boy_Enjoy), 0.5f);
}

// However fast the notes are tapped, the outline takes 7.5 s to reach 0.3 from nothing.
TEST_F(Level23Test, HerOutlineFollowsTheTappedShareAtItsOwnPace) {
  for (int i = 0; i < 9; ++i) {
    Object* copy = Instantiate(*note);
    // Set directly, without a tap, so only the share of tapped notes is at work: 3 of 9 gives a
    // goal of 0.3 / 3 = 0.1. At 0.3 / 7.5 = 0.04 a second that takes 2.5 s, well within the 5 s
    // waited.
    copy->Get<MelodyController_23>()->IsClicked = i < 3;
    ctrl->Melodies.emplace_back(copy);
  }
  t.Seconds(5);
  EXPECT_NEAR(Alpha(ctrl->GirlOutLine), 0.1f, 1e-4);  // three of nine: a third of the way
  for (MelodyController_23* n : Notes()) n->IsClicked = true;
  // Starting again from nothing makes the pace measurable: 3.75 s at 0.04 a second is 0.15. The
  // tolerance of 0.002 allows about three frames, each worth 0.04 / 60.
  ctrl->GirlOutLine->Get<Paint>()->colour.a = 0;
  t.Seconds(3.75);
  EXPECT_NEAR(Alpha(ctrl->GirlOutLine), 0.15f, 0.002);
  t.Seconds(3.75);
  EXPECT_NEAR(Alpha(ctrl->GirlOutLine), 0.3f, 0.002);
  t.Seconds(2);
  EXPECT_NEAR(Alpha(ctrl->GirlOutLine), 0.3f, 1e-4);
}

TEST_F(Level23Test, WithThePianoSheBecomesRealAndTheLevelGoesOn) {
  ctrl->OnForeSayDone();
  for (int wave = 0; wave < 4; ++wave) {
    TapTheWave();
    t.Seconds(1.1);
  }
  t.Seconds(3 + 3.1);
  EXPECT_EQ(Alpha(ctrl->Girl), 1);
  EXPECT_EQ(Alpha(ctrl->GirlOutLine), 0);
  // All nine notes still count as tapped, so an outline that went on following them would climb
  // back to about 0.08 in these two seconds.
  t.Seconds(2);
  EXPECT_EQ(Alpha(ctrl->GirlOutLine), 0);  // and it stays gone
  for (MelodyController_23* n : Notes()) EXPECT_EQ(GetColor(n->object()).a, 0);
  EXPECT_TRUE(chart->GetBooleanVariable("Won"));
}

TEST_F(Level23Test, WithoutThePianoSheFadesInAndIsGoneAndHeWatchesTheClockAgain) {
  GameController::instance().IsLevel22Success = false;
  // The level already read the earlier result when the fixture started it, so the changed flag has
  // to be loaded again before the story and the ending can follow it.
  ctrl->LoadDataFromGameControl();
  EXPECT_FALSE(chart->GetBooleanVariable("IsSuccess"));
  ctrl->OnForeSayDone();
  for (int wave = 0; wave < 4; ++wave) {
    TapTheWave();
    t.Seconds(1.1);
  }
  t.Seconds(3 + 2.1);
  EXPECT_FALSE(ctrl->Girl->activeSelf());
  EXPECT_FALSE(ctrl->GirlOutLine->activeSelf());
  for (MelodyController_23* n : Notes()) EXPECT_FALSE(n->object().activeSelf());
  EXPECT_EQ(Alpha(ctrl->Boy_Watch), 1);
  EXPECT_EQ(Alpha(ctrl->Boy_Enjoy), 0);
  // The block for the lost ending comes only after he has turned back to watching, within the next
  // 2.1 s.
  EXPECT_FALSE(chart->GetBooleanVariable("Lost"));
  t.Seconds(2.1);
  EXPECT_TRUE(chart->GetBooleanVariable("Lost"));
}

TEST_F(Level23Test, TheExitFollowsTheStorysResult) {
  struct Case {
    bool success;
    const char* scene;
    int endLevel;
  };
  for (Case c : {Case{true, "level2-4", 0}, Case{false, "Level2_Ending1", 3}}) {
    SCOPED_TRACE(c.scene);
    // Cleared in each pass, so the 3 must come from this call and the 0 shows that going on to the
    // next level leaves the field alone.
    GameController::instance().Chapter2EndLevel = 0;
    chart->SetBooleanVariable("IsSuccess", c.success);
    ctrl->NextLevel();
    EXPECT_EQ(t.app.pendingScene(), c.scene);
    EXPECT_EQ(GameController::instance().Chapter2EndLevel, c.endLevel);
  }
}

TEST_F(Level23Test, AWaveWithTooFewPlacesIsSkipped) {
  ctrl->MelodiesEndPoss.resize(1);
  // Started on its own, without the opening, so no other wave can add notes. One place is too few
  // for this wave, and not even the note that would have a place is made.
  ctrl->StartRoutine(ctrl->CreateMelody(2));
  t.Frames(2);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(Level23Test, TheCheckRefusesTooFewPlacesNoNotesAWrongCountAndNoPath) {
  auto said = [&] { return CheckSays(*ctrl); };
  // The untouched fixture passes, so each complaint below is due to one of the four changes that
  // follow.
  EXPECT_TRUE(said().empty());
  ctrl->MelodiesEndPoss.resize(2);
  ctrl->Melodies_Original.clear();
  // The waves bring 1 + 2 + 3 + 3 = 9 notes, so 8 does not match. Likewise two places are too few
  // for a wave of three.
  ctrl->NumOfMelody = 8;
  Object& bare = t.app.CreateObject("Bare");
  ctrl->PathContainer = Ref<Object>(&bare);
  auto r = said();
  // An assertion that stops the test, since the lines below index four entries. Their order is the
  // check's own, not the order in which the fields were spoiled above.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_NE(r[0].find("Melodies_Original"), std::string::npos);
  EXPECT_NE(r[1].find("MelodiesEndPoss"), std::string::npos);
  EXPECT_NE(r[2].find("NumOfMelody"), std::string::npos);
  EXPECT_NE(r[3].find("PathContainer"), std::string::npos);
}

}  // namespace
}  // namespace sg
