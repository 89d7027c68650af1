/*
 * Runs the day version of the living room: what a touch on its things says, changes or hands over.
 * The game controller's first-time flags choose between a thing's first and later texts and
 * outlive the scene, so SetUpRoom can show the room as it was left. Handlers pass the gate before
 * touching those flags. Only the plate needs a routine of its own, since its item comes after a
 * talk and a fade.
 */
#include "levels/chapter3/living_room_day.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_text.h"

namespace sg {

using LR = LevelController_3_LivingRoom;

void LevelController_3_LivingRoom::Describe(Schema<LR>& s) {
  // Builds on RoomController, not on LivingRoom, so the shared fields this room takes from its
  // data are listed again here. A field added to LivingRoom::Describe does not reach this room by
  // itself.
  s.Base<RoomController>();
  s.Field("Refrige_CloseUp", &LR::Refrige_CloseUp);
  s.Field("GiftBox_CloseUp", &LR::GiftBox_CloseUp);
  s.Field("GiftBox_Cover1", &LR::GiftBox_Cover1);
  s.Field("GiftBox_Cover2", &LR::GiftBox_Cover2);
  s.Field("GiftBox_Cover3", &LR::GiftBox_Cover3);
  s.Field("GiftBox_Opened", &LR::GiftBox_Opened);
  s.Field("GiftBox_Closed", &LR::GiftBox_Closed);
  s.Field("GiftBox_MessageText", &LR::GiftBox_MessageText);
  s.Field("PictureContainer1", &LR::PictureContainer1);
  s.Field("PictureContainer2", &LR::PictureContainer2);
  s.Field("CatToilet_Poop", &LR::CatToilet_Poop);
  s.Field("CatToilet_Clean", &LR::CatToilet_Clean);
  s.Field("Plate", &LR::Plate);
  s.Field("IsChangeScene", &LR::IsChangeScene);
  s.Operation("GetPen", &LR::GetPen);
  s.Operation("GetKey", &LR::GetKey);
  s.Operation("CleanPoop", &LR::CleanPoop);
  s.RunsBlocks({"Sofa", "TravelPicture", "Kitchen", "Console", "ExpressBox", "ExpressBox2",
                "Cat_toilet1", "Cat_toilet2", "Refrige", "Plate", "ToBedRoom"});
}

// Replaces the shared list, so the fridge is the one close-up offered here.
std::vector<RoomController::CloseUp> LevelController_3_LivingRoom::CloseUps() {
  auto& game = GameController::instance();
  return {{ReFrige, &Refrige_CloseUp, AudioKey::Level31_RefrigeOpen, AudioKey::Level31_RefrigeClose,
           &game.IsRefrigeFirstTime, "Refrige"}};
}

void LevelController_3_LivingRoom::SetUpRoom() {
  auto& game = GameController::instance();
  // Once taken, the plate is gone from the fridge for the day, even after it has been used up.
  if (Plate) Plate->SetActive(!game.Itemlist_IsHaveOnce(ItemIdType::Plate));
  // A cleared flag means he has already seen to the toilet; coming back, he finds it clean.
  if (!game.IsCatToiletFirstTime) {
    if (CatToilet_Clean) CatToilet_Clean->SetActive(true);
    if (CatToilet_Poop) CatToilet_Poop->SetActive(false);
  }
}

// Registers the shared things itself instead of calling LivingRoom::ListenToRoom, so a listener
// added there has to be added here too.
void LevelController_3_LivingRoom::ListenToRoom() {
  auto listen = [this](const char* event, void (LR::*handler)()) {
    MyEventManager::StartListening(event, Listen(this, handler));
  };
  listen("Sofa", &LR::OnSofaEvent);
  listen("TravelPicture", &LR::OnTravelPictureEvent);
  listen("Refrige", &LR::OnRefrigeEvent);
  listen("ExpressBox", &LR::OnExpressBoxEvent);
  listen("Console", &LR::OnConsoleEvent);
  listen("Kitchen", &LR::OnKitchenEvent);
  listen("Cat_toilet", &LR::OnCattoiletEvent);
  listen("Plate", &LR::OnPlateClicked);
  listen("ToBedRoom", &LR::OnToBedRoomClicked);
}

void LevelController_3_LivingRoom::LoadDataFromGameControl() {
  auto& game = GameController::instance();
  // Without a flowchart the method leaves before the first-time flag is cleared, so the first
  // visit is not used up.
  if (!mainflow) return;
  mainflow->SetBooleanVariable("IsAsked", game.IsLevel31Asked);
  mainflow->SetBooleanVariable("IsFristTime", game.IsLivingRoomFirstTime);
  game.IsLivingRoomFirstTime = false;
}

void LevelController_3_LivingRoom::NextLevel() {
  // The chapter's data is set up anew before the night room is loaded.
  GameController::instance().InitLevel3Data();
  Application::Current().LoadScene("level3-Night-LivingRoom");
}

std::string LevelController_3_LivingRoom::SceneOf(const std::string& move) const {
  return move == "ToBedRoom" ? "level3-Day-BedRoom" : "";
}

void LevelController_3_LivingRoom::OnExpressBoxEvent() {
  auto& game = GameController::instance();
  // The gate comes before the flag: a refused touch must not use up the first-time text.
  if (!PassGate()) return;
  if (game.IsExpressBoxFirstTime) {
    game.IsExpressBoxFirstTime = false;
    PlaySE(AudioKey::Level31_MailBox);
    RunBlock("ExpressBox");
  } else {
    RunBlock("ExpressBox2");
  }
}

void LevelController_3_LivingRoom::OnCattoiletEvent() {
  auto& game = GameController::instance();
  if (!PassGate()) return;
  if (game.IsCatToiletFirstTime) {
    // Cleared before the housework check, so that the check already sees this chore's flag down.
    game.IsCatToiletFirstTime = false;
    game.CheckAllHouseWorkDone();
    RunBlock("Cat_toilet1");
  } else {
    RunBlock("Cat_toilet2");
  }
}

void LevelController_3_LivingRoom::CleanPoop() {
  PlaySE(AudioKey::Level9_SaoDi);
  // Switched on before the cross-fade, as SetUpRoom may have left it hidden until now.
  if (CatToilet_Clean) CatToilet_Clean->SetActive(true);
  MyColorFadeOut(CatToilet_Poop.get(), 1);
  MyColorFadeIn(CatToilet_Clean.get(), 1);
}

// The plate refuses touches while its routine runs: a touch during the fade would otherwise
// start it again and hand him a second plate.
void LevelController_3_LivingRoom::OnPlateClicked() {
  if (IsWaitingPlate || !PassGate(ReFrige)) return;
  IsWaitingPlate = true;
  StartRoutine(PlateHandle());
}

Routine LevelController_3_LivingRoom::PlateHandle() {
  RunBlock("Plate");
  // The plate stays in view until the talk about it is over.
  co_await Until([this] { return !IsWaitingTalk; });
  MyColorFadeOut(Plate.get(), 1);
  co_await Wait(1.0);
  // Hidden only when the one-second fade has had its time. Touches stay refused for another second
  // after the item is handed over.
  if (Plate) Plate->SetActive(false);
  GetItem(ItemIdType::Plate);
  co_await Wait(1.0);
  IsWaitingPlate = false;
}

}  // namespace sg
