#include "levels/chapter1/level05_holding_hands.h"

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"

namespace sg {
namespace {
constexpr glm::vec4 kShown{1, 1, 1, 1}, kClear{1, 1, 1, 0};
}

void LevelController_5::Describe(Schema<LevelController_5>& s) {
  using L = LevelController_5;
  s.Base<HiddenMomentLevel>();
  s.Field("HandBackGround", &L::HandBackGround);
  s.Field("Hand", &L::Hand);
  s.Field("Boy_Hand", &L::Boy_Hand);
  s.Operation("OnHidenObjClicked", &L::OnHidenObjClicked);
  s.RunsBlocks({"Success", "EndBlock"});
}

void LevelController_5::Awake() {
  LevelController::Awake();
  // A single nudge toward clear; the scene keeps the close-up clear until it is wanted.
  if (HandBackGround) ColorStep(*HandBackGround, kClear, 1s);
  if (Hand) ColorStep(*Hand, kClear, 1s);
}

void LevelController_5::Start() {
  LevelController::Start();
  GameController::instance().UnLockAlbum(1, 5);  // the river path, on every walk home
}

void LevelController_5::IsReadyBeClicked() {
  PlayBoyHand("BoyHand");  // his hand starts to creep towards hers
  HiddenMomentLevel::IsReadyBeClicked();
}

// Bound to the touch on the hands. The options panel does not close this moment: a touch
// while it is open still takes her hand.
void LevelController_5::OnHidenObjClicked() {
  if (IsAlreadyBeClicked || !IsCanBeClicked) return;
  if (mainflow) mainflow->ExecuteBlock("Success");
  IsAlreadyBeClicked = true;
  PlayBoyHand("BoyHandStop");
  StartRoutine(EndLevelHandle());
}

// The close-up fades in, holds, and slides on while the closing talk begins.
Routine LevelController_5::EndLevelHandle() {
  for (Object* o : {HandBackGround.get(), Hand.get()}) {
    if (!o) continue;
    o->SetActive(true);
    ColorTo(*o, kShown, {.time = 1s});
  }
  co_await Wait(3.5s);
  if (Hand) MoveBy(*Hand, {-2, 0, 0}, {.time = 4s});
  co_await Wait(1.5s);
  if (mainflow) mainflow->ExecuteBlock("EndBlock");
  co_await NextFrame();
}

void LevelController_5::SaveDataFromGameControl() {
  auto& gc = GameController::instance();
  gc.IsChapter5_HoldHand_Success = mainflow && mainflow->GetBooleanVariable("IsSucess");
  if (gc.IsChapter5_HoldHand_Success) gc.UnLockAlbum(1, 6);
}

void LevelController_5::PlayBoyHand(const char* state) {
  Animator* animator = Boy_Hand ? Boy_Hand->Get<Animator>() : nullptr;
  if (!animator) {
    log::Error(object().Path() + ": Boy_Hand has no animator to play " + state);
    return;
  }
  animator->Play(state);
}

}  // namespace sg
