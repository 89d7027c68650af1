#include "levels/chapter3/bedroom_day.h"

#include "core/game_controller.h"

namespace sg {

using B = BedRoomController;
using BR = LevelController_3_BedRoom;

void LevelController_3_BedRoom::Describe(Schema<BR>& s) {
  s.Base<BedRoomController>();
  s.Field("DirtyCloth", &BR::DirtyCloth);
  s.Field("CleanCloth", &BR::CleanCloth);
  s.Operation("OnGetPlanPaper", &BR::OnGetPlanPaper);
  s.Operation("OnGetDirtyCloth", &BR::OnGetDirtyCloth);
  s.RunsBlocks({"WeddingPicture", "TrashBox1", "TrashBox2", "TrashBox3", "TrashBox4", "DirtyCloth",
                "GiftBag", "Closet", "Lock_Open"});
  s.Check([](const BR& c, const Value& at, Resolver& r) {
    if (!c.DirtyCloth) r.Fail(at, "DirtyCloth is missing: the first chore would have no cloth");
    if (!c.CleanCloth) r.Fail(at, "CleanCloth is missing: the closet could not show the clothes");
  });
}

void LevelController_3_BedRoom::SetUpRoom() {
  auto& game = GameController::instance();
  // Once picked up, the cloth is gone from the floor for the day, washed or not.
  if (DirtyCloth) DirtyCloth->SetActive(!game.Itemlist_IsHaveOnce(ItemIdType::DirtyCloth));
  // Put away or not, the clothes start clear: in the closet they come up with it.
  if (game.IsCleanClothInCloset) KeepInCloset();
  SetNoColor(CleanCloth.get());
  BedRoomController::SetUpRoom();
}

// From now on the clothes show, fade and hide with the closet.
void LevelController_3_BedRoom::KeepInCloset() {
  if (CleanCloth && Closet_CloseUp) CleanCloth->SetParent(Closet_CloseUp.get(), true);
}

void LevelController_3_BedRoom::ListenToRoom() {
  On("WeddingPicture", &B::OnWeddingPictureEvent);
  On("TrashBox", &B::OnTrashBoxEvent);
  On("DirtyCloth", &B::OnDirtyClothEvent);
  On("Container", &B::OnContainerEvent);
  On("Lock", &B::OnLockClicked);
  On("Closet", &BR::OnClosetEvent);
  On("GiftBag", &B::OnGiftBagEvent);
  On("Cat", &B::OnCatEvent);
  On("ToiletDoor", &B::OnToiletDoorEvent);
  On("ToLivingRoom", &B::OnToLivingRoomEvent);
  On("ToBalcony", &B::OnToBalconyEvent);
  On("MakeUp", &B::OnMakeUpEvent);
}

std::string LevelController_3_BedRoom::SceneOf(const std::string& move) const {
  if (move == "ToLivingRoom") return "level3-Day-LivingRoom";
  if (move == "ToBalcony") return "level3-Day-Balcony";
  return "";
}

void LevelController_3_BedRoom::OnThirdTrashLook() {
  auto& game = GameController::instance();
  PlaySE(AudioKey::Level31_TrashBox);
  game.UnLockAlbum(3, 7);
  game.IsGetPlanPaper = true;
}

void LevelController_3_BedRoom::OnGetDirtyCloth() {
  GetItem(ItemIdType::DirtyCloth);
  MyColorFadeOut(DirtyCloth.get(), 1);
}

void LevelController_3_BedRoom::OnClosetEvent() {
  if (const CloseUp* closet = EnterCloseUp(Closet)) StartRoutine(ClosetHandle(*closet));
}

// With the clean clothes in hand the closet takes them: they appear on the shelf, he says so,
// and only then can the closet be shut.
Routine LevelController_3_BedRoom::ClosetHandle(CloseUp closet) {
  auto& game = GameController::instance();
  co_await ShowCloseUp(closet);
  if (game.IsCleanClothInCloset || !game.Itemlist_IsHave(ItemIdType::CleanClothes)) {
    EnableBlackBg(true);
    co_return;
  }
  if (CleanCloth) CleanCloth->SetActive(true);
  MyColorFadeIn(CleanCloth.get(), 1);
  co_await Wait(1.0);
  game.Itemlist_Lost(ItemIdType::CleanClothes);
  IsWaitingTalk = true;
  RunBlock("Closet");
  co_await Until([this] { return !IsWaitingTalk; });
  KeepInCloset();
  game.IsCleanClothInCloset = true;
  game.CheckAllHouseWorkDone();
  EnableBlackBg(true);
}

}  // namespace sg
