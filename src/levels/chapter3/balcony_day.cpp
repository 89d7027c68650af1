/*
 * Keeps the washing machine, the clothes line and the plant in step with the chore flags in
 * GameController. SetUpRoom dresses the room from those flags, click events lead to story blocks,
 * and the operations named in Describe change flags and picture together. The flowchart holds only
 * copies of the flags, so a change must be written there too before a block can read it.
 */
#include "levels/chapter3/balcony_day.h"

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/story/flowchart.h"

namespace sg {

using BA = LevelController_3_Balcony;

void LevelController_3_Balcony::Describe(Schema<BA>& s) {
  s.Base<RoomController>();
  s.Field("WashMachineSE", &BA::WashMachineSE);
  s.Field("WashMachine", &BA::WashMachine);
  s.Field("ClothHanging", &BA::ClothHanging);
  s.Field("PlantWet", &BA::PlantWet);
  s.Operation("OnWashMachineOn", &BA::OnWashMachineOn);
  s.Operation("GetPassWordPaper", &BA::GetPassWordPaper);
  s.Operation("GetCleanCloth", &BA::GetCleanCloth);
  s.Operation("PlantGetWet", &BA::PlantGetWet);
  s.RunsBlocks({"WashingMachine", "ToBedRoom", "ClothHanging", "Plant"});
  // WashMachineSE is not checked, because SetWashMachineState skips a missing source and the
  // machine would merely run silently.
  s.Check([](const BA& c, const Value& at, Resolver& r) {
    if (!c.WashMachine || !c.WashMachine->Get<Animator>())
      r.Fail(at, "WashMachine needs an animator with \"Work\" and \"Idle\"");
    if (!c.ClothHanging) r.Fail(at, "ClothHanging is missing: the clean clothes hang nowhere");
    if (!c.PlantWet) r.Fail(at, "PlantWet is missing: watering would show nothing");
  });
}

void LevelController_3_Balcony::SetUpRoom() {
  auto& game = GameController::instance();
  SetWashMachineState(game.IsWashMachineWorking);
  // Once taken in, the washing is gone from the line for the day, put away or not.
  if (ClothHanging && game.Itemlist_IsHaveOnce(ItemIdType::CleanClothes))
    ClothHanging->SetActive(false);
  // While the plant is dry its watered look is only made clear, ready for the fade in PlantGetWet.
  if (!game.IsPlantWet) SetNoColor(PlantWet.get());
}

void LevelController_3_Balcony::ListenToRoom() {
  On("WashingMachine", &BA::OnWashingMachineEvent);
  On("ToBedRoom", &BA::OnToBedRoomEvent);
  On("ClothHanging", &BA::OnClothHangingEvent);
  On("Plant", &BA::OnPlantEvent);
}

std::string LevelController_3_Balcony::SceneOf(const std::string& move) const {
  return move == "ToBedRoom" ? "level3-Day-BedRoom" : "";
}

void LevelController_3_Balcony::WriteMachine() {
  auto& game = GameController::instance();
  if (!mainflow) return;
  mainflow->SetBooleanVariable("IsWashMachineOn", game.IsWashMachineWorking);
  mainflow->SetBooleanVariable("IsWashMachineFirst", game.IsWashMachineFirst);
}

void LevelController_3_Balcony::LoadDataFromGameControl() {
  WriteMachine();
  if (mainflow) mainflow->SetBooleanVariable("IsPlantWet", GameController::instance().IsPlantWet);
}

void LevelController_3_Balcony::OnWashingMachineEvent() {
  if (!PassGate()) return;
  WriteMachine();
  // IsSelecting asks whether the cloth is in hand at this click, so the value is written anew each
  // time.
  if (mainflow)
    mainflow->SetBooleanVariable(
        "IsDirtyCloth", GameController::instance().Itemlist_IsSelecting(ItemIdType::DirtyCloth));
  RunBlock("WashingMachine");
}

void LevelController_3_Balcony::OnClothHangingEvent() {
  if (GameController::instance().Itemlist_IsHaveOnce(ItemIdType::CleanClothes)) return;
  Tell("ClothHanging");
}

void LevelController_3_Balcony::OnWashMachineOn() {
  auto& game = GameController::instance();
  UseItem(ItemIdType::DirtyCloth);
  // Set before CheckAllHouseWorkDone, so that the check runs with this chore done. The flowchart
  // learns of it at the next click, through WriteMachine.
  game.IsWashMachineWorking = true;
  game.CheckAllHouseWorkDone();
  SetWashMachineState(true);
}

void LevelController_3_Balcony::SetWashMachineState(bool on) {
  Animator* animator = WashMachine ? WashMachine->Get<Animator>() : nullptr;
  if (on) {
    if (WashMachineSE) WashMachineSE->Play();
    if (animator) animator->Play("Work");
    // Cleared whenever the machine is shown running, also on entering the room; showing it idle
    // leaves the flag as it was.
    GameController::instance().IsWashMachineFirst = false;
  } else {
    if (WashMachineSE) WashMachineSE->Stop();
    if (animator) animator->Play("Idle");
  }
}

void LevelController_3_Balcony::GetCleanCloth() {
  MyColorFadeOut(ClothHanging.get(), 1);
  GetItem(ItemIdType::CleanClothes);
}

void LevelController_3_Balcony::PlantGetWet() {
  auto& game = GameController::instance();
  PlaySE(AudioKey::Level31_Water);
  MyColorFadeIn(PlantWet.get(), 1);
  game.IsPlantWet = true;
  game.CheckAllHouseWorkDone();
  // Written here because OnPlantEvent does not refresh the variable itself and WriteMachine leaves
  // it out.
  if (mainflow) mainflow->SetBooleanVariable("IsPlantWet", true);
}

}  // namespace sg
