#include "levels/chapter1/level09_broken_pieces.h"

#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/story/flowchart.h"

namespace sg {
namespace {

constexpr glm::vec4 kShown{1, 1, 1, 1}, kClear{1, 1, 1, 0};

void EnableCollider(Object& o, bool enabled) {
  if (auto* box = o.Get<BoxCollider2D>()) box->SetEnabled(enabled);
}

// A level that needs two pieces picked up cannot be played with fewer on the floor.
bool EnoughPieces(const std::vector<Ref<Object>>& pieces, const Value& at, Resolver& r) {
  if (pieces.size() >= size_t(LevelController_9::kPiecesToPickUp)) return true;
  r.Fail(at, "Crashes needs at least " + std::to_string(LevelController_9::kPiecesToPickUp) +
                 " broken pieces, found " + std::to_string(pieces.size()));
  return false;
}

}  // namespace

void ItemBeClicked::Describe(Schema<ItemBeClicked>& s) {
  s.Operation("OnItemBeClicked", &ItemBeClicked::OnItemBeClicked);
}

void ItemBeClicked::OnItemBeClicked() {
  EnableCollider(object(), false);  // picked up: it cannot be picked up again
  ColorTo(object(), kClear, {.time = 1s});
  MySEController::instance().PlaySE(AudioKey::Level9_SaoDi);
}

void LevelController_9::Describe(Schema<LevelController_9>& s) {
  using L = LevelController_9;
  s.Base<HiddenMomentLevel>();
  s.Field("Crashes", &L::Crashes, EnoughPieces);
  s.Field("standgirl", &L::standgirl);
  s.Field("sitgirl", &L::sitgirl);
  s.Operation("OnHidenObjClicked", &L::OnHidenObjClicked);
  s.Operation("AllCrashDisappear", &L::AllCrashDisappear);
  s.RunsBlocks({"Success"});
}

// This level takes its panel and dialogs from the scene and records no panel position.
void LevelController_9::Start() {
  if (standgirl) SetColor(*standgirl, kClear);
  mainflow = Ref<Flowchart>(object().Get<Flowchart>());
}

void LevelController_9::IsReadyBeClicked() {
  HiddenMomentLevel::IsReadyBeClicked();
  EnablePieces(true);
}

// Bound to every piece's touch, after the piece's own. The options panel does not close this
// moment: a piece picked up while it is open still counts.
void LevelController_9::OnHidenObjClicked() {
  if (IsAlreadyBeClicked || !IsCanBeClicked) return;
  if (++CrashBeTakenCount < kPiecesToPickUp) return;
  IsAlreadyBeClicked = true;
  if (sitgirl) ColorTo(*sitgirl, kClear, {.time = 1s});
  if (standgirl) {
    standgirl->SetActive(true);
    ColorTo(*standgirl, kShown, {.time = 1s});
  }
  EnablePieces(false);  // the rest stay on the floor for the two of them
  if (mainflow) mainflow->ExecuteBlock("Success");
}

void LevelController_9::AllCrashDisappear() {
  if (standgirl) ColorTo(*standgirl, kShown, {.time = 2s});
  for (auto& piece : Crashes)
    if (piece) ColorTo(*piece, {0, 0, 0, 0}, {.time = 2s});
  MySEController::instance().PlaySE(AudioKey::Level9_SaoDi);
}

void LevelController_9::SaveDataFromGameControl() {
  auto& gc = GameController::instance();
  gc.IsChapter9_Contain_Success = mainflow && mainflow->GetBooleanVariable("IsSucess");
  if (gc.IsChapter9_Contain_Success) gc.UnLockAlbum(1, 13);
}

void LevelController_9::EnablePieces(bool enabled) {
  for (auto& piece : Crashes)
    if (piece) EnableCollider(*piece, enabled);
}

}  // namespace sg
