#include "levels/chapter3/bedroom_night.h"

#include "core/game_controller.h"
#include "engine/story/flowchart.h"

namespace sg {

using B = BedRoomController;
using BN = LevelController_3_BedRoomNight;

void LevelController_3_BedRoomNight::Describe(Schema<BN>& s) {
  s.Base<BedRoomController>();
  s.Field("EletricPen", &BN::EletricPen);
  // The wedding photo and the trash box answer through operations the scene binds.
  s.RunsBlocks({"NoteCloset", "NoteBox", "BoxOpen", "WeddingPicture", "TrashBox1", "TrashBox2",
                "TrashBox3", "TrashBox4"});
  s.Check([](const BN& c, const Value& at, Resolver& r) {
    if (!c.EletricPen) r.Fail(at, "EletricPen is missing: the box would hold nothing to take");
  });
}

void LevelController_3_BedRoomNight::ShowBox(bool opened) {
  BedRoomController::ShowBox(opened);
  if (EletricPen) EletricPen->SetActive(!opened);
}

void LevelController_3_BedRoomNight::ListenToRoom() {
  On("Container", &B::OnContainerEvent);
  On("Lock", &B::OnLockClicked);
  On("Closet", &BN::OnClosetEvent);
  On("Cat", &B::OnCatEvent);
  On("ToiletDoor", &B::OnToiletDoorEvent);
  On("MakeUp", &B::OnMakeUpEvent);
  On("NoteCloset", &BN::OnNoteClosetEvent);
  On("NoteBox", &BN::OnNoteBoxEvent);
  On("ToLivingRoom", &B::OnToLivingRoomEvent);
  On("ToBalcony", &B::OnToBalconyEvent);
}

std::string LevelController_3_BedRoomNight::SceneOf(const std::string& move) const {
  if (move == "ToLivingRoom") return "level3-Night-LivingRoom";
  if (move == "ToBalcony") return "level3-Night-Balcony";
  return "";
}

void LevelController_3_BedRoomNight::LoadDataFromGameControl() {
  if (mainflow)
    mainflow->SetBooleanVariable("IsDoubtBefore", GameController::instance().IsDoubtBefore);
}

// Behind the door the water runs; the door itself stays shut.
void LevelController_3_BedRoomNight::OnToiletDoorEvent() {
  if (!PassGate()) return;
  PlaySE(AudioKey::Level31_Lock);
  RunBlock("ToiletDoor");
}

void LevelController_3_BedRoomNight::OnThirdTrashLook() {
  GameController::instance().IsGetPlanPaper = true;
}

// The pen is lifted out once she has been read: it fades from the box into his hands.
Routine LevelController_3_BedRoomNight::TakeFromBox() {
  MyColorFadeOut(EletricPen.get(), 1);
  co_await Wait(1.5s);
  GetItem(ItemIdType::ElectricPen);
  if (EletricPen) EletricPen->SetActive(false);
}

}  // namespace sg
