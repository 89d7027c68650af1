/*
 * Checks the third level, where restaurants are collected in a folder: scoring and its lasting
 * perfect record, single stores, falling waves and the cup games. The fixture builds stores and
 * cups from small YAML templates, with a folder, a score text and a two-block story, and wires
 * them to the level before its first frame. Tests start the waves as routines, touch stores
 * through OnMouseDown, and advance frames until the routine ends or a condition holds. Results are
 * read from the folder's score and the shared GameController.
 */
#include <unistd.h>

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/type_info.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter1/level03_restaurant_hunt.h"
#include "levels/chapter1/level03_stores.h"
#include "levels/chapter1/register.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// The desk with its folder and the level, a good and a bad store template and a cup.
class Level3Test : public ::testing::Test {
 protected:
  Level3Test() {
    // A static initialiser runs once per process, so the types are registered a single time
    // however many tests build this fixture.
    static const bool registered = [] {
      RegisterPhysicsTypes(TypeRegistry::Get());
      RegisterChapter1Types(TypeRegistry::Get());
      return true;
    }();
    (void)registered;
    InstallAnimation(t.app);
    InstallPhysics(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    log::SetEcho(false);
    gc = &GameController::instance();
    // With gravityScale 0 a store moves by the velocity or tween it is given and does not speed up
    // as it falls, which keeps the waves' timing predictable.
    good.emplace("Good",
                 Yaml("name: Good\nRigidbody2D: {gravityScale: 0}\n"
                      "BoxCollider2D: {size: [1.8, 1.6]}\nStoreController: {IsGoodStore: true}\n"));
    bad.emplace("Bad",
                Yaml("name: Bad\nRigidbody2D: {gravityScale: 0}\n"
                     "BoxCollider2D: {size: [1.8, 1.6]}\nStoreController: {IsGoodStore: false}\n"));
    cup.emplace("Cup", Yaml("name: Cup\nMagicCapAnimeController: {}\nKillSelfHandle: {}\n"));

    Object& folderObject = t.app.CreateObject("Folder");
    folderObject.transform().SetPosition({6, 0, 0});
    folder = &folderObject.Add<FolderController>();
    // The full count that the tests below expect in texts such as "1 / 11".
    folder->maxscore = 11;
    score = &t.app.CreateObject("Score").Add<UIText>();
    folder->scoretext = Ref<UIText>(score);

    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    // Both blocks merely wait, so an ending that runs one has no further effect on the test. The
    // variable is declared because the level reports a standing record through it.
    chart->SetStory(ParseStory("var IsPerfectRecord = false\n== GameOver\nwait 100s\n"
                               "== Success\nwait 100s\n",
                               "level3", "level3.story")
                        .story);
    ctrl = &level.Add<LevelController_3>();
    ctrl->folder = Ref<Object>(&folderObject);
    // The references point at the templates held in the fixture's optionals, so those must be
    // filled before this and stay filled while the level may spawn from them.
    ctrl->GoodStores = {TemplateRef{&*good}};
    ctrl->BadStores = {TemplateRef{&*bad}};
    ctrl->MagicCap = TemplateRef{&*cup};
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~Level3Test() override {
    log::SetEcho(true);
    fs::remove_all(dir);
  }
  // The parse result is dereferenced unchecked, so the text must be valid YAML.
  static Value Yaml(const std::string& text) { return *ParseYaml(text, "test", nullptr); }

  StoreController& NewStore(const Template& which, glm::vec3 at) {
    Object* o = Instantiate(which);
    o->transform().SetPosition(at);
    auto* store = o->Get<StoreController>();
    // A store made here did not come from a wave, so it has to be told where its folder is.
    store->folder = ctrl->folder;
    return *store;
  }
  std::vector<StoreController*> Stores() {
    std::vector<StoreController*> out;
    t.app.scene().ForEachObject([&](Object& o) {
      // A store that has landed is switched off rather than removed at once, so inactive and
      // destroyed ones are both left out: the list holds the stores still in play.
      if (auto* s = o.Get<StoreController>(); s && o.activeSelf() && !o.destroyed())
        out.push_back(s);
    });
    return out;
  }
  // Runs until `done` holds, at most `limit` seconds; false if it never did.
  bool RunUntil(double limit, const std::function<bool()>& done) {
    // The condition is tested before each frame of a sixtieth of a second, so one that already
    // holds costs no time; the final call catches one met by the last frame.
    for (double s = 0; s < limit; s += 1.0 / 60) {
      if (done()) return true;
      t.Frames(1);
    }
    return done();
  }

  // The process id keeps test processes running side by side out of each other's save files.
  fs::path dir = fs::temp_directory_path() / ("sg-level3-" + std::to_string(::getpid()));
  test::TestApp t;
  GameController* gc;
  std::optional<Template> good, bad, cup;
  FolderController* folder;
  UIText* score;
  Flowchart* chart;
  LevelController_3* ctrl;
};

// The class goes by the number of finds, not the share: up to 4 gives 0, then 5 gives 1, 6 gives
// 2, 7 and 8 give 3, and 9 upwards gives 4. Perfect is separate and means score equals maxscore,
// so 6 of 6 is perfect yet still class 2.
TEST_F(Level3Test, ScoresFollowTheTableAndAFullFolderIsPerfect) {
  struct Case {
    int score, maxscore, restaurantClass;
    bool perfect;
  };
  const Case cases[] = {{0, 11, 0, false}, {4, 11, 0, false}, {5, 11, 1, false},
                        {6, 11, 2, false}, {7, 11, 3, false}, {8, 11, 3, false},
                        {9, 11, 4, false}, {11, 11, 4, true}, {6, 6, 2, true}};
  for (const Case& c : cases) {
    // A standing record makes any score perfect, so it is cleared for each case to let the table
    // speak.
    gc->IsChapter3_FindResturantPerfectBefore = false;
    folder->score = c.score;
    folder->maxscore = c.maxscore;
    ctrl->SaveDataFromGameControl();
    EXPECT_EQ(gc->Int_Chapter3_Resturant_Found, c.restaurantClass) << c.score << "/" << c.maxscore;
    EXPECT_EQ(gc->IsChapter3_FindResturantPerfect, c.perfect) << c.score << "/" << c.maxscore;
  }
}

TEST_F(Level3Test, APerfectRecordHoldsUntilThePickingStartsAgain) {
  EXPECT_TRUE(gc->Chapter1_AlbumState[3]);  // his desk, whatever comes
  // Cleared by hand so that the next save can be seen to unlock it.
  gc->Chapter1_AlbumState[19] = false;
  folder->score = 11;
  ctrl->SaveDataFromGameControl();
  EXPECT_TRUE(gc->Chapter1_AlbumState[19]);
  // Loading carries the perfect result over as the standing record and tells the story about it.
  ctrl->LoadDataFromGameControl();
  EXPECT_TRUE(chart->GetBooleanVariable("IsPerfectRecord"));

  gc->Chapter1_AlbumState[19] = false;
  folder->score = 3;  // scored again with the record standing: still perfect, no new unlock
  ctrl->SaveDataFromGameControl();
  EXPECT_TRUE(gc->IsChapter3_FindResturantPerfect);
  EXPECT_EQ(gc->Int_Chapter3_Resturant_Found, 4);
  EXPECT_FALSE(gc->Chapter1_AlbumState[19]);

  folder->score = 3;
  // Starting the picking again resets the score and its text and drops the record, so the same 3
  // finds that counted as perfect above now give class 0.
  ctrl->OnPickResturantStart();
  EXPECT_EQ(folder->score, 0);
  EXPECT_EQ(score->text, "0 / 11");
  EXPECT_FALSE(gc->IsChapter3_FindResturantPerfectBefore);
  folder->score = 3;
  ctrl->SaveDataFromGameControl();
  EXPECT_FALSE(gc->IsChapter3_FindResturantPerfect);
  EXPECT_EQ(gc->Int_Chapter3_Resturant_Found, 0);
}

// A good store adds one and a bad one takes one away, held between 0 and maxscore: 11 plus a good
// one stays 11, and 0 plus a bad one stays 0.
TEST_F(Level3Test, TheFolderCountsBetweenNoneAndAll) {
  struct Case {
    int before;
    bool good;
    int after;
  };
  for (const Case& c :
       {Case{5, true, 6}, Case{5, false, 4}, Case{11, true, 11}, Case{0, false, 0}}) {
    folder->score = c.before;
    folder->OnStoreEnter(c.good);
    EXPECT_EQ(folder->score, c.after) << c.before << (c.good ? " + good" : " + bad");
  }
  EXPECT_EQ(score->text, "0 / 11");
}

TEST_F(Level3Test, ATouchedStoreFliesToWhereTheFolderWasAndCountsOnce) {
  StoreController& store = NewStore(*good, {-4, 3, 0});
  // Gives it a fall, so that the touch can be seen to stop it.
  store.object().Get<Rigidbody2D>()->SetVelocity({0, -1});
  t.Frames(1);
  gc->IsGamePaused = true;  // the options panel is open
  store.OnMouseDown();
  EXPECT_TRUE(store.IsCanClick);
  gc->IsGamePaused = false;

  store.OnMouseDown();
  // A touch that counts closes the store to further ones: the click flag and collider go off and
  // the fall stops before the flight begins.
  EXPECT_FALSE(store.IsCanClick);
  EXPECT_FALSE(store.object().Get<BoxCollider2D>()->enabled());
  EXPECT_EQ(store.object().Get<Rigidbody2D>()->velocity(), glm::vec2(0));
  ctrl->folder->transform().SetPosition({6, 4, 0});  // too late: it aims where it started
  // A second touch in flight; the score of 1 below shows that it did not count again.
  store.OnMouseDown();
  // Arrival switches the store off without destroying it, so its position can still be read
  // afterwards.
  ASSERT_TRUE(RunUntil(5, [&] { return !store.object().activeSelf(); }));
  EXPECT_NEAR(store.transform().position().x, 6, 1e-3);
  EXPECT_NEAR(store.transform().position().y, 0, 1e-3);
  t.Seconds(1);
  EXPECT_EQ(folder->score, 1);
  EXPECT_EQ(score->text, "1 / 11");
}

TEST_F(Level3Test, InPickModeATouchOnlyMarksTheStore) {
  StoreController& store = NewStore(*bad, {0, 1, 0});
  // In this mode a touch sets IsPlayerClicked for the waiting game to read and starts no flight.
  // Two seconds later the store has not moved, can still be clicked and has not touched the score.
  // A paused game blocks the mark too.
  store.IsWaittingPlayerClick = true;
  gc->IsGamePaused = true;
  store.OnMouseDown();
  EXPECT_FALSE(store.IsPlayerClicked);
  gc->IsGamePaused = false;
  store.OnMouseDown();
  EXPECT_TRUE(store.IsPlayerClicked);
  t.Seconds(2);
  EXPECT_TRUE(store.IsCanClick);
  EXPECT_EQ(store.transform().position(), glm::vec3(0, 1, 0));
  EXPECT_EQ(folder->score, 0);
}

TEST_F(Level3Test, AFallingWaveUsesEachPlaceOnceAndEndsWhenItsStoresHaveLanded) {
  ctrl->folder->transform().SetPosition({0, 6, 0});  // close by, so the flights are short
  RoutineHandle wave = ctrl->StartRoutine(ctrl->Wave1());
  auto stores = Stores();
  ASSERT_EQ(stores.size(), 3u);
  std::vector<glm::vec2> places;
  // Read before any frame has run, so the stores have not begun to fall and the places can be
  // compared exactly. The order in which the wave hands out its places is left open.
  for (auto* s : stores) places.emplace_back(s->transform().position());
  for (glm::vec2 want : {glm::vec2(3.54f, 7.1f), glm::vec2(-1.87f, 7.5f), glm::vec2(-6.25f, 7.8f)})
    EXPECT_EQ(std::count(places.begin(), places.end(), want), 1) << want.x << ", " << want.y;
  for (auto* s : stores) s->OnMouseDown();
  // Falling, the highest would need three seconds to leave the screen; flown, it is gone sooner.
  EXPECT_TRUE(RunUntil(2.2, [&] { return !wave.Running(); }));
  EXPECT_TRUE(Stores().empty());  // all landed, switched off in the folder
}

// Exchanging two slots takes one step, plus one up and one down for each cup between them, as the
// cases give it: none between is 1 step, one is 3, two is 5. At half a second a step the longest
// lasts 2.5 seconds.
TEST_F(Level3Test, AnExchangeLiftsTheCupsBetweenAndKeepsTheSlotsInOrder) {
  struct Case {
    int cups, a, b;
    std::vector<int> lifted;
    int steps;
  };
  const Case cases[] = {{3, 0, 1, {}, 1}, {3, 2, 2, {1}, 3}, {4, 0, 3, {1, 2}, 5}};
  for (const Case& c : cases) {
    std::vector<Object*> cups;
    ctrl->MagicCaps.clear();
    for (int i = 0; i < c.cups; ++i) {
      Object& o = t.app.CreateObject("Cup" + std::to_string(i));
      o.transform().SetPosition({float(i) * 3, 1, 0});
      cups.push_back(&o);
      ctrl->MagicCaps.emplace_back(&o);
    }
    // Equal slots cannot be exchanged, so the first moves on to the next, wrapping at the end. For
    // 2 and 2 of three cups that is (2 + 1) % 3 = 0, so cups 0 and 2 change places and cup 1 is
    // lifted.
    const int a = c.a == c.b ? (c.a + 1) % c.cups : c.a;
    RoutineHandle exchange = ctrl->StartRoutine(ctrl->ExChangeProcess(c.a, c.b, 0.5f));
    std::vector<float> highest(c.cups, 1);
    RunUntil(c.steps * 0.5 + 0.2, [&] {
      // Tracks each cup's peak, since a lifted cup may be on its way down again by the end. The
      // cups rest at height 1, and passing 3.5 counts as lifted.
      for (int i = 0; i < c.cups; ++i)
        highest[i] = std::max(highest[i], cups[i]->transform().position().y);
      return !exchange.Running();
    });
    EXPECT_FALSE(exchange.Running());
    for (int i = 0; i < c.cups; ++i) {
      bool shouldRise = std::count(c.lifted.begin(), c.lifted.end(), i) > 0;
      EXPECT_EQ(highest[i] > 3.5f, shouldRise) << "cup " << i << " of " << c.cups;
    }
    // The list is reordered along with the cups, so an index keeps meaning a place on the table,
    // not a particular cup.
    EXPECT_EQ(ctrl->MagicCaps[a].get(), cups[c.b]);
    EXPECT_EQ(ctrl->MagicCaps[c.b].get(), cups[a]);
    t.Seconds(1);  // the last cups come down and the exchanged ones arrive
    EXPECT_NEAR(cups[a]->transform().position().x, float(c.b) * 3, 1e-2);
    // Removes this case's cups, and the frame after lets that happen before the next case builds
    // its own.
    for (Object* o : cups) t.app.Destroy(*o);
    t.Frames(1);
  }
}

TEST_F(Level3Test, TheLastGameTakesTwoPicksEvenInOneFrame) {
  RoutineHandle game = ctrl->StartRoutine(ctrl->Wave8());
  // Ready means four stores in play, each open to clicks and in pick mode. Anything less means the
  // cups are still being dealt or shuffled.
  auto pickable = [&] {
    auto stores = Stores();
    if (stores.size() != 4) return false;
    for (auto* s : stores)
      if (!s->IsCanClick || !s->IsWaittingPlayerClick) return false;
    return true;
  };
  ASSERT_TRUE(RunUntil(60, pickable));
  // Stores returns a copy, so touching one cannot disturb the loop. Both picks must be noticed
  // although no frame passes between them, and both finds count: the score is 2.
  for (auto* s : Stores())
    if (s->IsGoodStore) s->OnMouseDown();  // both good ones, in the same frame
  EXPECT_TRUE(RunUntil(10, [&] { return !game.Running(); }));
  EXPECT_EQ(folder->score, 2);
  t.Seconds(1.5);
  EXPECT_TRUE(Stores().empty());  // the bad ones shrank away inside their cups
}

// The game opens with one restaurant and waits for it to be touched. A touch while it is still
// growing in is dropped, not remembered, so three seconds later it is still alone; the next touch
// brings the two bad ones.
TEST_F(Level3Test, TheFirstCupGameWaitsForALookAtItsRestaurant) {
  RoutineHandle game = ctrl->StartRoutine(ctrl->Wave5());
  ASSERT_EQ(Stores().size(), 1u);
  StoreController* shown = Stores()[0];
  shown->OnMouseDown();  // still growing in: not yet
  t.Seconds(3);
  EXPECT_EQ(Stores().size(), 1u);
  shown->OnMouseDown();
  t.Frames(1);
  EXPECT_EQ(Stores().size(), 3u);  // the two bad ones slide in
  EXPECT_TRUE(game.Running());
}

// Hears "ExchangeDone".
struct Ear : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

TEST_F(Level3Test, TheStandAloneCupsShuffleAtFourSpeedsAndSayWhenDone) {
  t.app.CreateObject("Hub").Add<MyEventManager>();
  Ear& ear = t.app.CreateObject("Ear").Add<Ear>();
  MyEventManager::StartListening("ExchangeDone", Listen(&ear, &Ear::Heard));
  auto& cups = t.app.CreateObject("Cups").Add<MagicCapController>();
  std::vector<Object*> placed;
  for (int i = 0; i < 3; ++i) {
    Object& o = t.app.CreateObject("Cup" + std::to_string(i));
    o.transform().SetPosition({float(i) * 3, 0.01760185f, 0});
    placed.push_back(&o);
    cups.MagicCaps.emplace_back(&o);
  }
  // The rows run from 0 to 3, so 4 must start nothing: twenty seconds would be ample for a shuffle
  // to finish and be heard.
  cups.ExchangeBegin(4);  // no such row
  t.Seconds(20);
  EXPECT_EQ(ear.heard, 0);
  // Five exchanges of one to three seconds last between 5 and 15 seconds in all. Nothing may be
  // heard at 4.5, and exactly one report must have come by 15.5.
  cups.ExchangeBegin(0);  // five exchanges of a second, each up to three steps
  t.Seconds(4.5);
  EXPECT_EQ(ear.heard, 0);
  t.Seconds(11);
  EXPECT_EQ(ear.heard, 1);

  // Opening a cup with nothing under it only lifts it, to its own height.
  cups.OpenCap(1);
  t.Seconds(1.5);
  EXPECT_NEAR(cups.MagicCaps[1]->transform().position().y, 2, 1e-2);
  EXPECT_EQ(folder->score, 0);
}

}  // namespace
}  // namespace sg
