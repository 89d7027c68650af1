#include "levels/chapter3/living_room_day.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter3/gift_box_bolts.h"

namespace sg {

using LR = LevelController_3_LivingRoom;

void LevelController_3_LivingRoom::Describe(Schema<LR>& s) {
  s.Base<LivingRoom>();
  s.Field("GiftBox_Opened", &LR::GiftBox_Opened);
  s.Field("CatToilet_Poop", &LR::CatToilet_Poop);
  s.Field("CatToilet_Clean", &LR::CatToilet_Clean);
  s.Field("Plate", &LR::Plate);
  s.Field("IsChangeScene", &LR::IsChangeScene);
  s.Operation("CleanPoop", &LR::CleanPoop);
  s.RunsBlocks({"Console", "ExpressBox", "ExpressBox2", "Cat_toilet1", "Cat_toilet2", "Plate",
                "GiftBox", "End1", "End2"});
}

void LevelController_3_LivingRoom::SetUpRoom() {
  auto& game = GameController::instance();
  // Once taken, the plate is gone from the fridge for the day, even after it has been used up.
  if (Plate) Plate->SetActive(!game.Itemlist_IsHaveOnce(ItemIdType::Plate));
  if (!game.IsCatToiletFirstTime) {
    if (CatToilet_Clean) CatToilet_Clean->SetActive(true);
    if (CatToilet_Poop) CatToilet_Poop->SetActive(false);
  }
}

void LevelController_3_LivingRoom::ListenToRoom() {
  LivingRoom::ListenToRoom();
  auto listen = [this](const char* event, void (LR::*handler)()) {
    MyEventManager::StartListening(event, Listen(this, handler));
  };
  listen("ExpressBox", &LR::OnExpressBoxEvent);
  listen("Console", &LR::OnConsoleEvent);
  listen("Cat_toilet", &LR::OnCattoiletEvent);
  listen("Plate", &LR::OnPlateClicked);
  listen("GiftBox", &LR::OnGiftBoxEvent);
  listen("ToBedRoom", &LR::OnToBedRoomClicked);
}

void LevelController_3_LivingRoom::LoadDataFromGameControl() {
  auto& game = GameController::instance();
  if (!mainflow) return;
  mainflow->SetBooleanVariable("IsAsked", game.IsLevel31Asked);
  mainflow->SetBooleanVariable("IsFristTime", game.IsLivingRoomFirstTime);
  game.IsLivingRoomFirstTime = false;
}

void LevelController_3_LivingRoom::NextLevel() {
  GameController::instance().InitLevel3Data();
  Application::Current().LoadScene("level3-Night-LivingRoom");
}

void LevelController_3_LivingRoom::OnExpressBoxEvent() {
  auto& game = GameController::instance();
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
    game.IsCatToiletFirstTime = false;
    game.CheckAllHouseWorkDone();
    RunBlock("Cat_toilet1");
  } else {
    RunBlock("Cat_toilet2");
  }
}

void LevelController_3_LivingRoom::CleanPoop() {
  PlaySE(AudioKey::Level9_SaoDi);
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
  co_await Until([this] { return !IsWaitingTalk; });
  MyColorFadeOut(Plate.get(), 1);
  co_await Wait(1.0);
  if (Plate) Plate->SetActive(false);
  GetItem(ItemIdType::Plate);
  co_await Wait(1.0);
  IsWaitingPlate = false;
}

// ---- The gift box

void LevelController_3_LivingRoom::OnGiftBoxEvent() {
  if (state != Explore || IsWaitingTalk) return;
  state = GiftBox;
  StartRoutine(GiftBoxOpenHandle());
}

Routine LevelController_3_LivingRoom::GiftBoxOpenHandle() {
  auto& game = GameController::instance();
  PlaySE(AudioKey::Level31_OpenGiftBox);
  for (Object* o : {GiftBox_CloseUp.get(), BlackBg.get()})
    if (o) o->SetActive(true);
  // Only the top lid shows at first: what lies under it stays clear until it lifts.
  MyColorFadeIn(GiftBox_Frame.get(), 0.2f);
  MyColorFadeIn(GiftBox_Cover1.get(), 0.2f);
  MyColorFadeIn(BlackBg.get(), 0.2f);
  co_await Wait(0.3s);
  if (game.IsGiftBoxFirstTime) {
    RunBlock("GiftBox");
    game.IsGiftBoxFirstTime = false;
    IsWaitingTalk = true;
  }
  co_await Until([this] { return !IsWaitingTalk; });
  SetDialsCanMove(true);
  EnableBlackBg(true);
  while (state == GiftBox) {
    if (DialsMatch()) {
      EnableBlackBg(false);
      SetDialsCanMove(false);
      StartRoutine(GiftBoxOpenHandle2());
      co_return;
    }
    co_await NextFrame();
  }
}

Routine LevelController_3_LivingRoom::GiftBoxOpenHandle2() {
  if (GiftBox_CloseUp) SetColor(*GiftBox_CloseUp, {1, 1, 1, 1});
  // Her card's words are interface, drawn over every lid: they stay clear until the last lifts.
  if (GiftBox_MessageText) GiftBox_MessageText->SetColor(Color{0, 0, 0, 0});
  PlaySE(AudioKey::Level31_Click);
  co_await Wait(1.0);
  co_await LiftCover(GiftBox_Cover1);
  OpenPictures(PictureGroupAnime_1);
  MyEventManager::StartListening("Cover2Open", Listen(this, &LR::OnCover2Open));
  if (CoverStickControl) CoverStickControl->StartDrag();
}

void LevelController_3_LivingRoom::OnCover2Open() { StartRoutine(GiftBoxOpenHandle3()); }

Routine LevelController_3_LivingRoom::GiftBoxOpenHandle3() {
  MyEventManager::StopListening("Cover2Open", Listen(this, &LR::OnCover2Open));
  PlaySE(AudioKey::Level31_Click);
  co_await Wait(1.0);
  co_await LiftCover(GiftBox_Cover2);
  OpenPictures(PictureGroupAnime_2);
  MyEventManager::StartListening("Cover3", Listen(this, &LR::OnCover3Open));
}

void LevelController_3_LivingRoom::OnCover3Open() { StartRoutine(GiftBoxOpenHandle4()); }

Routine LevelController_3_LivingRoom::GiftBoxOpenHandle4() {
  PlaySE(AudioKey::Level31_OpenGiftBox);
  MyEventManager::StopListening("Cover3", Listen(this, &LR::OnCover3Open));
  if (GiftBox_MessageText) GiftBox_MessageText->SetColor(Color{0, 0, 0, 1});
  co_await LiftCover(GiftBox_Cover3);
  co_await Wait(2.0);
  IsWaitingTalk = true;
  RunBlock("End1");
  co_await Until([this] { return !IsWaitingTalk; });
  // The room takes no more touches: the day is over.
  IsWaitingTalk = true;
  if (GiftBox_Opened) GiftBox_Opened->SetActive(true);
  if (GiftBox_Closed) GiftBox_Closed->SetActive(false);
  co_await EndCloseUpHandle(GiftBox_CloseUp.get());
  SetDialsCanMove(false);
  co_await Wait(1.0);
  RunBlock("End2");
}

}  // namespace sg
