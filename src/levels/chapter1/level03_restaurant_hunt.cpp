/*
 * Drives the level as one chain of awaited waves, then turns the folder's score into the results
 * GameController keeps. OnPickResturantStart clears the score and starts MainHandler; each falling
 * wave hands a FallingWave to Fall, which makes its stores through NewStore and ends when they are
 * all gone. Points are counted by the FolderController on the folder, not here, so
 * SaveDataFromGameControl has to read them from there. Describe attaches checks to the store lists
 * and the cup template, while NewStore still copes with a list or template it cannot use.
 */
#include "levels/chapter1/level03_restaurant_hunt.h"

#include "core/game_controller.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "levels/chapter1/level03_stores.h"

namespace sg {

// Tested from the top down, so each line needs only its lower bound: 8 fails the first test,
// passes the second and gives 3, while 4 or less falls through to 0. Moving a lower test up would
// swallow the classes above it.
int RestaurantClass(int score) {
  if (score >= 9) return 4;
  if (score >= 7) return 3;
  if (score == 6) return 2;
  if (score == 5) return 1;
  return 0;
}

namespace {

// A store list that the waves can draw from: not empty, and every template a store of its kind,
// or a wave would bring a good place that costs a point, or nothing at all.
auto StoreList(bool good) {
  // The check runs after StoreList has returned, so it captures `good` by value; a reference would
  // dangle.
  return [good](const std::vector<TemplateRef>& list, const Value& at, Resolver& r) {
    const char* kind = good ? "good" : "bad";
    if (list.empty()) {
      r.Fail(at, std::string("the ") + kind + " stores are empty: the waves need at least one");
      return false;
    }
    // A wrong template does not stop the loop: each one is reported at its own place in the list,
    // so a single pass shows them all.
    bool ok = true;
    for (size_t i = 0; i < list.size(); ++i) {
      const Value& where = at.IsList() && i < at.AsList().size() ? at.AsList()[i] : at;
      const Value& store = list[i] ? list[i].t->node()["StoreController"] : Value();
      // The empty reference is tested first because the branch below goes through `list[i].t` to
      // name the template.
      if (!list[i] || !store.IsMap()) {
        r.Fail(where, "a store template needs a StoreController");
        ok = false;
      } else if (store["IsGoodStore"].AsBool() != good) {
        r.Fail(where, "template \"" + list[i].t->name() + "\" is not a " + kind + " store");
        ok = false;
      }
    }
    return ok;
  };
}

// The cup the games copy: it must glint and end itself when its tweens say so.
bool CupTemplate(const TemplateRef& cup, const Value& at, Resolver& r) {
  // A level without a cup template passes; the demands below hold only for one that is set.
  if (!cup) return true;
  const Value& node = cup.t->node();
  for (const char* part : {"MagicCapAnimeController", "KillSelfHandle"})
    if (!node.Has(part)) {
      r.Fail(at, "the cup template \"" + cup.t->name() + "\" needs a " + part);
      return false;
    }
  const Value& states = node["Animator"]["states"];
  for (const char* state : {"ContainStore", "MoveDone"})
    if (!states.Has(state)) {
      r.Fail(at, "the cup template's animator needs the state \"" + std::string(state) + "\"");
      return false;
    }
  return true;
}

}  // namespace

void LevelController_3::Describe(Schema<LevelController_3>& s) {
  using L = LevelController_3;
  s.Base<HiddenMomentLevel>();
  s.Field("GoodStores", &L::GoodStores, StoreList(true));
  s.Field("BadStores", &L::BadStores, StoreList(false));
  s.Field("folder", &L::folder);
  s.Field("MagicCap", &L::MagicCap, CupTemplate);
  s.Field("MagicCaps", &L::MagicCaps);
  s.Field("XunLeiPopUp", &L::XunLeiPopUp);
  s.Field("KunPopUp", &L::KunPopUp);
  s.Operation("OnHidenObjClicked", &L::OnHidenObjClicked);
  s.Operation("OnPickResturantStart", &L::OnPickResturantStart);
  s.Operation("OpenCap", &L::OpenCap);
  s.RunsBlocks({"Success", "GameOver"});
}

void LevelController_3::Start() {
  DeafualtStartHandle();
  GameController::instance().UnLockAlbum(1, 3);  // his desk at midnight, whatever comes
}

void LevelController_3::IsReadyBeClicked() {
  log::Info("IsReadyBeClicked");
  HiddenMomentLevel::IsReadyBeClicked();
}

void LevelController_3::OnHidenObjClicked() {
  if (IsAlreadyBeClicked) return;
  // A touch during a pause returns before the flag is set, so it does not use up the one touch
  // that counts.
  if (GameController::instance().IsGamePaused) return;
  if (!IsCanBeClicked) return;
  log::Info("IsReadyBeClicked");
  IsAlreadyBeClicked = true;
  if (mainflow) mainflow->ExecuteBlock("Success");
}

void LevelController_3::OnPickResturantStart() {
  if (auto* counter = folder ? folder->Get<FolderController>() : nullptr) {
    counter->score = 0;
    counter->UpdatescoreUI();
  }
  // From here on the round must earn its result anew: with this flag still set,
  // SaveDataFromGameControl would ignore the new score and store class 4.
  GameController::instance().IsChapter3_FindResturantPerfectBefore = false;
  StartRoutine(MainHandler());
}

void LevelController_3::LoadDataFromGameControl() {
  // Looked up only if nothing has set it yet; the story then learns from IsPerfectRecord whether a
  // perfect round is already on record.
  if (!mainflow) mainflow = Ref<Flowchart>(object().Get<Flowchart>());
  if (mainflow)
    mainflow->SetBooleanVariable("IsPerfectRecord",
                                 GameController::instance().IsChapter3_FindResturantPerfectBefore);
}

void LevelController_3::SaveDataFromGameControl() {
  auto* counter = folder ? folder->Get<FolderController>() : nullptr;
  // Returning here leaves the results in GameController as they were, instead of writing a score
  // of 0.
  if (!counter) {
    log::Error(object().Path() + ": LevelController_3 has no folder to read the score from");
    return;
  }
  auto& gc = GameController::instance();
  const int s = counter->score;
  // True only when no new round has cleared it, so the folder's present score, even 0, must not
  // lower the stored result.
  if (gc.IsChapter3_FindResturantPerfectBefore) {  // a perfect run already scored
    gc.IsChapter3_FindResturantPerfect = true;
    gc.Int_Chapter3_Resturant_Found = 4;
    return;
  }
  // Perfect is measured against the folder's own maxscore, the class against the fixed table in
  // RestaurantClass; changing one does not move the other.
  if (s == counter->maxscore) {
    gc.IsChapter3_FindResturantPerfect = true;
    gc.IsChapter3_FindResturantPerfectBefore = true;
    gc.UnLockAlbum(1, 19);  // the hot-pot table, steam shaped like a heart
  } else {
    gc.IsChapter3_FindResturantPerfect = false;
  }
  gc.Int_Chapter3_Resturant_Found = RestaurantClass(s);
}

// Both ways out of a wave count: dropping below -8, or being switched off by OnMoveToFolderDone
// after the flight to the folder.
bool LevelController_3::IsPosDownSight(const Object& store) {
  return store.transform().position().y < -8 || !store.activeSelf();
}

Routine LevelController_3::MainHandler() {
  // Each wave is awaited to its end before the next begins, so the "GameOver" block runs only
  // after the last one.
  co_await Wave1();
  co_await Wave2();
  co_await Wave3();
  co_await Wave4();
  co_await Wave5();
  co_await Wave7();
  co_await Wave8();
  if (mainflow) mainflow->ExecuteBlock("GameOver");
}

// ---- The falling waves

Routine LevelController_3::Wave1() {
  // The values are good stores, bad stores, starting places and falling speed. The places must be
  // at least good plus bad, here 1 + 2 = 3, or Fall would put two stores in one spot.
  co_await Fall({1, 2, {{3.54f, 7.1f}, {-1.87f, 7.5f}, {-6.25f, 7.8f}}, 5});
}

Routine LevelController_3::Wave2() {
  co_await Wait(2s);
  co_await Fall(
      {1, 4, {{3.19f, 7.1f}, {-1.11f, 7.5f}, {-6.25f, 7.8f}, {2.25f, 14}, {-3.25f, 12.8f}}, 5.5f});
}

Routine LevelController_3::Wave3() {
  co_await Wait(2s);
  co_await Fall(
      {2, 3, {{3.19f, 7.1f}, {0, 7.5f}, {-6.25f, 7.8f}, {2.25f, 14}, {-3.25f, 12.8f}}, 6});
}

Routine LevelController_3::Wave4() {
  co_await Wait(2s);
  co_await Fall({3,
                 3,
                 {{3.1f, 7.1f}, {0, 7.5f}, {-6.25f, 7.8f}, {2.5f, 14}, {-3.25f, 12.8f}, {-1.5f, 9}},
                 7});
}

Routine LevelController_3::Fall(FallingWave wave) {
  std::vector<Ref<Object>> stores;
  // Good stores come first: with 2 good and 3 bad, k = 0 and 1 are good. A store that could not be
  // made is left out, and the wave runs with fewer.
  for (int k = 0; k < wave.good + wave.bad; ++k)
    if (StoreController* store = NewStore(k < wave.good)) stores.emplace_back(&store->object());
  // Around the list of places from a random one, so that no place holds two.
  const int n = static_cast<int>(wave.positions.size());
  // With n = 5 and r = 3 the stores take places 3, 4, 0, 1, 2. The good ones lead the list, so
  // without the random start they would always fall from the same places. The list of places must
  // not be empty, since n is the divisor below.
  const int r = Application::Current().random().Range(0, n);
  for (size_t k = 0; k < stores.size(); ++k) {
    glm::vec2 at = wave.positions[(r + k) % n];
    stores[k]->transform().SetPosition({at.x, at.y, 0});
    if (auto* body = stores[k]->Get<Rigidbody2D>()) body->SetVelocity({0, -wave.speed});
  }
  // Gone: fallen out of sight, or switched off on landing in the folder.
  for (;;) {
    // Judged afresh every frame. A store touched into flight is still active, so the wave waits
    // until it has landed and been counted; a reference that has become empty counts as gone.
    bool allGone = true;
    for (auto& store : stores) {
      if (!store) continue;
      if (IsPosDownSight(*store))
        store->SetActive(false);
      else
        allGone = false;
    }
    if (allGone) co_return;
    co_await EndOfFrame();
  }
}

// Returns null, after logging, when no usable store can be made; Fall checks for that.
StoreController* LevelController_3::NewStore(bool good) {
  const auto& templates = good ? GoodStores : BadStores;
  if (templates.empty()) {
    log::Error(object().Path() + ": LevelController_3 has no " + (good ? "good" : "bad") +
               " store templates");
    return nullptr;
  }
  const TemplateRef& pick =
      templates[Application::Current().random().Range(0, static_cast<int>(templates.size()))];
  Object* copy = pick ? Instantiate(*pick.t) : nullptr;
  auto* store = copy ? copy->Get<StoreController>() : nullptr;
  if (!store) {
    log::Error(object().Path() + ": a store template has no StoreController");
    // The copy is already in the scene, so it is removed rather than left behind without a
    // controller.
    if (copy) Destroy(copy);
    return nullptr;
  }
  // The copy carries its own reference to the folder: MoveToFolder flies to it and
  // OnMoveToFolderDone reports to it.
  store->folder = folder;
  return store;
}

}  // namespace sg
