#include "levels/chapter3/living_room_night.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"

namespace sg {

using LN = LevelController_3_LivingRoomNight;

void LevelController_3_LivingRoomNight::Describe(Schema<LN>& s) {
  s.Base<LivingRoom>();
  s.Field("GiftBox_Content", &LN::GiftBox_Content);
  s.Field("GiftBox_Necklace", &LN::GiftBox_Necklace);
  s.Field("GiftBox_CloseUpLight", &LN::GiftBox_CloseUpLight);
  s.Field("GiftBox_Under", &LN::GiftBox_Under);
  s.Field("GiftBox_Opened1", &LN::GiftBox_Opened1);
  s.Field("GiftBox_Opened2", &LN::GiftBox_Opened2);
  s.Field("GiftBox_Opened3", &LN::GiftBox_Opened3);
  s.Field("GiftBox_Light", &LN::GiftBox_Light);
  s.Field("Cake_Idle", &LN::Cake_Idle);
  s.Field("Cake_Eaten", &LN::Cake_Eaten);
  s.Operation("UseItemPlate", &LN::UseItemPlate);
  s.Operation("OnConsoleEvent", &LN::OnConsoleEvent);
  s.RunsBlocks({"Console", "Cat_toilet", "Cake1", "Cake2", "Note"});
}

void LevelController_3_LivingRoomNight::SetUpRoom() {
  auto& game = GameController::instance();
  if (Cake_Eaten) Cake_Eaten->SetActive(false);
  if (Cake_Idle && game.IsCakeEaten) Cake_Idle->SetActive(false);
}

void LevelController_3_LivingRoomNight::ListenToRoom() {
  LivingRoom::ListenToRoom();
  auto listen = [this](const char* event, void (LN::*handler)()) {
    MyEventManager::StartListening(event, Listen(this, handler));
  };
  listen("Cat_toilet", &LN::OnCattoiletEvent);
  listen("Cake", &LN::OnCakeClicked);
  listen("Note", &LN::OnNoteClicked);
  listen("ToBedRoom", &LN::OnToBedRoomClicked);
}

void LevelController_3_LivingRoomNight::LoadDataFromGameControl() {
  auto& game = GameController::instance();
  if (!mainflow) return;
  mainflow->SetBooleanVariable("IsDoubtBefore", game.IsDoubtBefore);
  mainflow->SetBooleanVariable("IsFristTime", game.IsLivingRoomFirstTime_Night);
  game.IsLivingRoomFirstTime_Night = false;
}

void LevelController_3_LivingRoomNight::NextLevel() {
  Application::Current().LoadScene("level3-Dinner");
}

void LevelController_3_LivingRoomNight::OnToBedRoomClicked() { Door("ToBedRoom"); }

void LevelController_3_LivingRoomNight::OnCakeClicked() {
  if (IsWaitingCake || !PassGate(ReFrige)) return;
  IsWaitingCake = true;
  StartRoutine(CakeHandle());
}

Routine LevelController_3_LivingRoomNight::WaitForTalk() {
  co_await Until([this] { return !IsWaitingTalk; });
}

Routine LevelController_3_LivingRoomNight::CakeHandle() {
  EnableBlackBg(false);
  RunBlock("Cake1");
  co_await WaitForTalk();
  MyColorFadeOut(Cake_Idle.get(), 1);
  if (Cake_Eaten) Cake_Eaten->SetActive(true);
  MyColorFadeIn(Cake_Eaten.get(), 1);
  PlaySE(AudioKey::Level31_CakeEaten);
  co_await Wait(1.5);
  if (Cake_Idle) Cake_Idle->SetActive(false);
  IsWaitingTalk = true;
  RunBlock("Cake2");
  co_await WaitForTalk();
  MyColorFadeOut(Cake_Eaten.get(), 1);
  PlaySE(AudioKey::Level31_CakeEaten);
  co_await Wait(1.5);
  for (Object* o : {Cake_Eaten.get(), Cake_Idle.get()})
    if (o) o->SetActive(false);
  EnableBlackBg(true);
  GameController::instance().IsCakeEaten = true;
  GetItem(ItemIdType::Plate);
  GetItem(ItemIdType::Key);
  co_await Wait(1.0);
  IsWaitingCake = false;
}

}  // namespace sg
