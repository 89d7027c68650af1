// Level 3's three shell games: restaurants shown, covered by cups, shuffled, and one picked by
// touching the restaurant under its cup (two in the last game).
#include "core/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "levels/chapter1/level03_restaurant_hunt.h"
#include "levels/chapter1/level03_stores.h"

namespace sg {

// The middle of the view in world units, moved 1.3 left and 1 up, with z forced to 0. A camera
// looking at (0, 0) gives (-1.3, 1, 0); without a main camera the same offset is taken from the
// origin.
glm::vec3 LevelController_3::Centre() const {
  glm::vec3 c{0};
  if (Camera* camera = Camera::main()) c = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  return {c.x - 1.3f, c.y + 1, 0};
}

// Restaurants for the cup games start out closed to touches; the waves open them when a choice is
// due. The result may be null, which each wave checks before using it.
StoreController* LevelController_3::NewPickStore(bool good) {
  StoreController* store = NewStore(good);
  if (store) store->IsCanClick = false;
  return store;
}

// Sets the x and y scale to zero at once, so callers must read the restaurant's own scale before
// calling this.
void LevelController_3::ScaleIn(Object& store, glm::vec3 scale) {
  store.transform().SetLocalScale({0, 0, 1});
  ScaleTo(store, scale, {.time = 0.5s});
}

void LevelController_3::BringDown(Object& cup, const StoreController& store) {
  TweenOptions down{.time = 1s};
  // Only the cup over a good restaurant gets the callback, which MagicCapAnimeController answers
  // by playing "ContainStore".
  if (store.IsGoodStore) down.onComplete = "OnContainStore";  // sent to the cup itself
  MoveTo(cup, store.transform().position(), down);
}

// The cup appears 10 units above the restaurant. With bringDown false it hangs there until
// BringDown is called. The result is empty if there is no template or no cup could be made.
Ref<Object> LevelController_3::CupOver(StoreController& store, bool bringDown) {
  if (!MagicCap) {
    log::Error(object().Path() + ": LevelController_3 has no cup template");
    return {};
  }
  Object* cup = Instantiate(*MagicCap.t);
  if (!cup) return {};
  cup->transform().SetPosition(store.transform().position() + glm::vec3(0, 10, 0));
  if (bringDown) BringDown(*cup, store);
  return Ref<Object>(cup);
}

// Pairs by index, so both lists must be in the same order. As a child the restaurant travels with
// its cup through the shuffle, and the picking code later finds the cup as its parent.
void LevelController_3::Cover(const Stores& stores, const std::vector<Ref<Object>>& cups) {
  for (size_t i = 0; i < stores.size() && i < cups.size(); ++i)
    if (stores[i] && cups[i]) stores[i]->object().SetParent(cups[i].get());
}

Routine LevelController_3::Wave5() {
  StoreController* shown = NewPickStore(true);
  if (!shown) co_return;
  Ref<StoreController> good(shown);
  glm::vec3 scale = good->transform().localScale();
  good->transform().SetPosition(Centre());
  ScaleIn(good->object(), scale);
  co_await Wait(0.5s);

  // She looks at this one first: it must be touched before the game goes on.
  good->IsCanClick = true;
  good->IsWaittingPlayerClick = true;
  while (good && !good->IsPlayerClicked) co_await EndOfFrame();
  // The loop also ends when the restaurant is gone, and then the game cannot go on.
  if (!good) co_return;
  good->IsCanClick = false;
  // Must be cleared, or WaitForPick would find this old touch and take it as the pick at once.
  good->IsPlayerClicked = false;

  Ref<StoreController> bad1(NewPickStore(false)), bad2(NewPickStore(false));
  if (!bad1 || !bad2) co_return;
  const glm::vec3 p = good->transform().position();
  bad1->transform().SetPosition(p + glm::vec3(-8, 0, 0));
  bad2->transform().SetPosition(p + glm::vec3(8, 0, 0));
  // Both slide in from 8 units away to 4.5 within one second; the wait after it leaves half a
  // second of rest.
  MoveTo(bad1->object(), p + glm::vec3(-4.5f, 0, 0), {.time = 1s});
  MoveTo(bad2->object(), p + glm::vec3(4.5f, 0, 0), {.time = 1s});
  co_await Wait(1.5s);

  // The good restaurant is covered first, while the other two cups hang above theirs and come down
  // 1.5 seconds later.
  Ref<Object> cup1 = CupOver(*good, true);
  Ref<Object> cup2 = CupOver(*bad1, false), cup3 = CupOver(*bad2, false);
  co_await Wait(1.5s);
  if (cup2) BringDown(*cup2, *bad1);
  if (cup3) BringDown(*cup3, *bad2);
  co_await Wait(2s);

  Stores picks{good, bad1, bad2};
  Cover(picks, {cup1, cup2, cup3});
  // Left to right on the screen, unlike picks: bad1 is on the left, the good one in the middle,
  // bad2 on the right. ExChangeProcess takes neighbouring entries for neighbouring cups, so this
  // order matters.
  MagicCaps = {cup2, cup1, cup3};
  co_await CapsMovementHandle(0.7f, 5);
  co_await SinglePick(picks);
}

Routine LevelController_3::Wave7() {
  co_await Wait(2s);
  Stores picks{Ref<StoreController>(NewPickStore(true)), Ref<StoreController>(NewPickStore(false)),
               Ref<StoreController>(NewPickStore(false))};
  for (auto& store : picks)
    if (!store) co_return;
  glm::vec3 scale = picks[0]->transform().localScale();
  const glm::vec3 c = Centre();
  const glm::vec3 at[] = {c, c + glm::vec3(-4.5f, 0, 0), c + glm::vec3(4.5f, 0, 0)};
  for (size_t i = 0; i < picks.size(); ++i) {
    picks[i]->transform().SetPosition(at[i]);
    ScaleIn(picks[i]->object(), scale);
  }
  co_await Wait(1s);

  std::vector<Ref<Object>> cups;
  for (auto& store : picks) cups.push_back(CupOver(*store, true));
  co_await Wait(2s);

  Cover(picks, cups);
  // The good restaurant is picks[0] but stands in the middle, so its cup goes second here.
  MagicCaps = {cups[1], cups[0], cups[2]};
  // Not awaited, so it runs beside the shuffle. Ten exchanges at 0.5 seconds a step take at least
  // about 5 seconds, so the pop-up at 4 seconds comes while the cups still move.
  StartRoutine(PopUpObj(XunLeiPopUp, 4));
  co_await CapsMovementHandle(0.5f, 10);
  co_await SinglePick(picks);
}

Routine LevelController_3::Wave8() {
  co_await Wait(2s);
  Stores picks{Ref<StoreController>(NewPickStore(true)), Ref<StoreController>(NewPickStore(true)),
               Ref<StoreController>(NewPickStore(false)),
               Ref<StoreController>(NewPickStore(false))};
  for (auto& store : picks)
    if (!store) co_return;
  glm::vec3 scale = picks[0]->transform().localScale();
  const glm::vec3 c = Centre();
  // Four places 3.5 apart around the centre: -5.25, -1.75, 1.75 and 5.25.
  const float near = 3.5f * 0.5f, far = 3.5f * 1.5f;
  const glm::vec3 at[] = {c + glm::vec3(-near, 0, 0), c + glm::vec3(near, 0, 0),
                          c + glm::vec3(-far, 0, 0), c + glm::vec3(far, 0, 0)};
  for (size_t i = 0; i < picks.size(); ++i) {
    picks[i]->transform().SetPosition(at[i]);
    ScaleIn(picks[i]->object(), scale);
  }
  co_await Wait(1s);

  // Left to right: bad, good, good, bad.
  Stores bySlot{picks[2], picks[0], picks[1], picks[3]};
  std::vector<Ref<Object>> cups;
  for (auto& store : bySlot) cups.push_back(CupOver(*store, true));
  co_await Wait(2s);

  Cover(bySlot, cups);
  // The cups were made in bySlot's order, so they need no reordering here. picks keeps its own
  // order, which does not matter for picking.
  MagicCaps = cups;
  StartRoutine(PopUpObj(KunPopUp, 5));
  StartRoutine(PopUpObj(XunLeiPopUp, 7));
  co_await CapsMovementHandle(0.5f, 14);
  co_await DoublePick(picks);
}

// ---- Picking

Routine LevelController_3::WaitForPick(const Stores& picks, Ref<StoreController>& picked) {
  // Looks before it waits, so a touch already made counts at once; of two in one frame the first
  // in the list wins. Both arguments are references and must outlive the wait, which the callers
  // ensure by holding them across the co_await.
  for (;;) {
    for (const auto& store : picks)
      if (store && store->IsPlayerClicked) {
        picked = store;
        co_return;
      }
    co_await EndOfFrame();
  }
}

// The pick leaves the list, the others stop taking touches, and its cup flies up and away.
void LevelController_3::TakeOut(Stores& picks, const Ref<StoreController>& picked) {
  // picked must be the caller's own Ref and not an element of picks, since erasing shifts the
  // elements.
  std::erase(picks, picked);
  for (auto& store : picks)
    if (store) store->IsCanClick = false;
  // The cup has to be looked up before the restaurant is detached below, as it is known only as
  // the parent. Once detached, the restaurant stays in place while the cup rises.
  Object* cup = picked->object().parent();
  if (cup) MoveBy(*cup, {0, 20, 0}, {.time = 1s, .onComplete = "KillSelf"});
  picked->object().SetParent(nullptr);
}

// The cups left shrink away with the restaurants inside them.
void LevelController_3::ShrinkAway(const Stores& left) {
  for (const auto& store : left) {
    if (!store) continue;
    Object* cup = store->object().parent();
    if (!cup) continue;
    // Removed first, so that no animation on the cup competes with the shrinking.
    if (auto* animator = cup->Get<Animator>()) Destroy(animator);
    ScaleTo(*cup, {0, 0, 0}, {.time = 1s, .onComplete = "KillSelf"});
  }
}

void LevelController_3::MakePickable(const Stores& picks) {
  for (const auto& store : picks) {
    if (!store) continue;
    store->IsWaittingPlayerClick = true;
    store->IsCanClick = true;
  }
}

// The list is taken by value because picking removes entries from it; the wave's own list stays
// whole.
Routine LevelController_3::SinglePick(Stores picks) {
  MakePickable(picks);
  co_await FinishPick(std::move(picks));
}

// The pick's cup flies off, the restaurant follows it into the folder, the rest shrink away.
Routine LevelController_3::FinishPick(Stores picks) {
  Ref<StoreController> picked;
  co_await WaitForPick(picks, picked);
  TakeOut(picks, picked);
  // Longer than the cup's one-second flight, so the restaurant is seen uncovered before it moves
  // to the folder.
  co_await Wait(1.5s);
  if (picked) picked->MoveToFolder();
  co_await Wait(0.5s);
  ShrinkAway(picks);
}

// Of four restaurants the first pick leaves three, FinishPick takes one more, and the last two
// shrink away. Nothing here tests whether a pick is good.
Routine LevelController_3::DoublePick(Stores picks) {
  MakePickable(picks);
  Ref<StoreController> first;
  co_await WaitForPick(picks, first);
  TakeOut(picks, first);
  if (first) first->MoveToFolder();
  // TakeOut closed the remaining ones to touches, so they are opened again for the second pick.
  for (auto& store : picks)
    if (store) store->IsCanClick = true;  // still in pick mode: one more
  co_await FinishPick(std::move(picks));
  co_await Wait(2s);
}

// ---- Shuffling

Routine LevelController_3::CapsMovementHandle(float movetime, int changetime) {
  // MagicCaps is handed over by reference and reordered as the cups move, so it must not be
  // refilled before the shuffle ends.
  co_await moves_.CapsMovementHandle(MagicCaps, movetime, changetime);
}
Routine LevelController_3::ExChangeProcess(int cap1id, int cap2id, float movetime) {
  co_await moves_.ExChangeProcess(MagicCaps, cap1id, cap2id, movetime);
}
void LevelController_3::Exchange(int cap1id, int cap2id, float movetime) {
  CupMoves::Exchange(MagicCaps, cap1id, cap2id, movetime);
}
void LevelController_3::GoUp(int capid, float movetime) { moves_.GoUp(MagicCaps, capid, movetime); }
void LevelController_3::GoDown(int capid, float movetime) {
  moves_.GoDown(MagicCaps, capid, movetime);
}
void LevelController_3::OpenCap(int capid) { StartRoutine(moves_.OpenCap(MagicCaps, capid)); }

Routine LevelController_3::PopUpObj(TemplateRef obj, float delay) {
  co_await Wait(Seconds(delay));
  // The sound plays even if no template is set.
  MySEController::instance().PlaySE(AudioKey::Level3_Xunlei);
  if (obj) Instantiate(*obj.t);
}

}  // namespace sg
