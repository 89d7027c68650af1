/*
 * Takes a store from the touch to the score. OnMouseDown either marks the store as picked or calls
 * MoveToFolder, whose tween ends in OnMoveToFolderDone, and that passes the store's kind to the
 * folder's OnStoreEnter. The tween finds its last step by name, so the operation name registered
 * in Describe and the onComplete string must stay the same.
 */
#include "levels/chapter1/level03_stores.h"

#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/application.h"
#include "engine/ui/ui_text.h"

namespace sg {

void StoreController::Describe(Schema<StoreController>& s) {
  using S = StoreController;
  s.Field("IsGoodStore", &S::IsGoodStore);
  s.Field("folder", &S::folder);
  s.Field("IsCanClick", &S::IsCanClick);
  s.Field("movespeed", &S::movespeed);
  s.Field("IsWaittingPlayerClick", &S::IsWaittingPlayerClick);
  s.Field("IsPlayerClicked", &S::IsPlayerClicked);
  s.Operation("MoveToFolder", &S::MoveToFolder);
  s.Operation("OnMoveToFolderDone", &S::OnMoveToFolderDone);
  s.Operation("KillSelf", &S::KillSelf);
}

void StoreController::OnMouseDown() {
  if (GameController::instance().IsGamePaused || !IsCanClick) return;
  if (IsWaittingPlayerClick) {
    IsPlayerClicked = true;  // the level decides when a pick flies
    return;
  }
  MoveToFolder();
}

void StoreController::MoveToFolder() {
  // Cleared first, so that a second touch during the flight is turned away in OnMouseDown and the
  // store is counted once.
  IsCanClick = false;
  // The falling speed given by the wave has to stop, or physics would keep moving the store while
  // the tween carries it.
  if (auto* body = object().Get<Rigidbody2D>()) body->SetVelocity({0, 0});
  if (auto* box = object().Get<BoxCollider2D>()) box->SetEnabled(false);
  if (auto* animator = object().Get<Animator>()) Destroy(animator);
  ScaleTo(object(), {1.1f, 1.1f, 1}, {.speed = 0.5f, .loop = LoopType::PingPong});
  if (!folder) return;
  MoveTo(object(), folder->transform().position(),
         {.speed = movespeed, .ease = Ease::EaseInCubic, .onComplete = "OnMoveToFolderDone"});
}

void StoreController::OnMoveToFolderDone() {
  // Switching the store off is what tells the falling wave it is gone, so it happens even when
  // there is no folder to count it.
  object().SetActive(false);
  if (!folder) return;
  if (auto* counter = folder->Get<FolderController>()) counter->OnStoreEnter(IsGoodStore);
}

void StoreController::KillSelf() { Destroy(&object()); }

void FolderController::Describe(Schema<FolderController>& s) {
  using F = FolderController;
  s.Field("score", &F::score);
  // The good places the seven waves can bring are eleven: a folder that wants more can never be
  // full, and one that wants none is full before the first wave.
  s.Field("maxscore", &F::maxscore, [](int max, const Value& at, Resolver& r) {
    // Seven of the eleven fall in the first four waves, 1 + 1 + 2 + 3; changing the number of good
    // stores in any wave means changing this limit too.
    if (max >= 1 && max <= 11) return true;
    r.Fail(at, "maxscore must be 1 to 11, the good restaurants the waves bring");
    return false;
  });
  s.Field("scoretext", &F::scoretext);
  s.Operation("UpdatescoreUI", &F::UpdatescoreUI);
  s.Operation("OnStoreEnter", &F::OnStoreEnter);
}

void FolderController::UpdatescoreUI() {
  if (scoretext) scoretext->SetText(std::to_string(score) + " / " + std::to_string(maxscore));
}

void FolderController::OnStoreEnter(bool isGoodStore) {
  if (auto* animator = object().Get<Animator>()) animator->Play("Folder");
  auto& sounds = MySEController::instance();
  if (isGoodStore) {
    ++score;
    sounds.PlaySE(AudioKey::Level3_GetPoint);
    // Held to the limits after every landing, so order matters: from 0, a bad store then a good
    // one gives 1, but a good one then a bad one gives 0.
    if (score > maxscore) score = maxscore;
  } else {
    --score;
    sounds.PlaySE(AudioKey::Level3_LostPoint);
    if (score < 0) score = 0;
  }
  UpdatescoreUI();
}

}  // namespace sg
