/*
 * One hidden touch decides this level: the first accepted touch starts the flowchart's "Success"
 * block and cross-fades two pictures of her over one second. The result is not taken from the
 * touch itself: saving reads it back from the flowchart's IsSuccess variable.
 */
#include "levels/chapter1/level01_studio.h"

#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"

namespace sg {

void LevelController_1::Describe(Schema<LevelController_1>& s) {
  s.Base<HiddenMomentLevel>();
  s.Field("Teammate", &LevelController_1::Teammate);
  s.Field("GirlPainting", &LevelController_1::GirlPainting);
  s.Field("GirlSmiling", &LevelController_1::GirlSmiling);
  s.Operation("OnHidenObjClicked", &LevelController_1::OnHidenObjClicked);
  s.Operation("GirlsTeammatesLeave", &LevelController_1::GirlsTeammatesLeave);
  s.RunsBlocks({"Success"});
}

void LevelController_1::Awake() {
  LevelController::Awake();
  if (GirlSmiling) SetColor(*GirlSmiling, {1, 1, 1, 0});  // she smiles only when it comes
}

void LevelController_1::OnHidenObjClicked() {
  if (IsAlreadyBeClicked) return;
  if (GameController::instance().IsGamePaused) return;  // the options panel is open
  if (!IsCanBeClicked) return;
  log::Info("IsReadyBeClicked");
  // Latched before the block starts, so later touches return at the top and neither the block nor
  // the fades run a second time. Touches refused by the two checks above do not use it up.
  IsAlreadyBeClicked = true;
  if (mainflow) mainflow->ExecuteBlock("Success");
  TweenOptions fade{.time = 1s};
  if (GirlPainting) ColorTo(*GirlPainting, {1, 1, 1, 0}, fade);
  if (GirlSmiling) ColorTo(*GirlSmiling, {1, 1, 1, 1}, fade);
}

void LevelController_1::GirlsTeammatesLeave() {
  if (Teammate) ColorTo(*Teammate, {1, 1, 1, 0}, {.time = 1s});
  MySEController::instance().PlaySE(AudioKey::Level1_Step);
}

void LevelController_1::SaveDataFromGameControl() {
  // Without a flowchart the && stops before the lookup and the level is saved as not succeeded.
  GameController::instance().IsChapter1_Success =
      mainflow && mainflow->GetBooleanVariable("IsSuccess");
}

void LevelController_1::NextLevel() {
  GameController::instance().IsGamePaused = false;  // the only chapter-1 level that clears it
  Application::Current().LoadScene("level2");
}

}  // namespace sg
