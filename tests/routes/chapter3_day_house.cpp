// The bedroom and the balcony by day as a player goes round them, after the living room: her
// plan in the trash box, the box in the drawer opened with the key, the cloth washed, the plant
// watered, the washing taken in with her slip and put away in the closet.
#include "chapter3_play.h"
#include "save_checks.h"

namespace sg {

void PlayDayBedRoom(Driver& d) {
  UntilExploring(d);
  d.Shot("bedroom-day");
  for (const char* thing : {"Room/WeddingPicture", "Room/MakeUp", "Room/Cat", "Room/ToiletDoor"})
    Look(d, thing);
  // Her plan lies at the bottom: the third look finds it, the fourth only drafts.
  for (int look = 0; look < 4; ++look) Look(d, "Room/TrashBox");
  LookAtItemInHand(d);
  d.Shot("bedroom-day-plan");
  Look(d, "Room/DirtyCloth");
  d.WaitUntil("the cloth picked up", 3s, [&] { return !ShownFully(d, "Room/DirtyCloth"); });
  OpenCloseUp(d, "Room/Container", "Room/Box_CloseUp");
  d.Shot("bedroom-day-box");
  // The cloth is in hand now: the padlock only rattles.
  Look(d, "Room/Box_CloseUp/Lock");
  d.Expect(d.Visible("Room/Box_CloseUp/Lock"), "the box still locked without the key in hand");
  HoldItem(d, "items/key");
  d.Tap("Room/Box_CloseUp/Lock");
  d.WaitUntil("the box opened", 6s, [&] { return ShownFully(d, "Room/Box_CloseUp/Open"); });
  ReadOn(d, "the sketchbook in the box");
  d.Shot("bedroom-day-sketchbook");
  CloseCloseUp(d, "Room/Box_CloseUp");
  // Without the clean clothes the closet only shows itself, and the gift bag in the corner.
  OpenCloseUp(d, "Room/Closet", "Room/Closet_CloseUp");
  Look(d, "Room/Closet_CloseUp/GiftBag");
  d.Shot("bedroom-day-closet");
  CloseCloseUp(d, "Room/Closet_CloseUp");
}

void PutAwayTheCleanClothes(Driver& d) {
  UntilExploring(d);
  d.Tap("Room/Closet");
  d.WaitUntil("the clothes on the shelf", 5s, [&] { return ShownFully(d, "Room/CleanCloth"); });
  ReadOn(d, "the clothes put away");
  d.Shot("bedroom-day-clothes-away");
  CloseCloseUp(d, "Room/Closet_CloseUp");
}

void PlayDayBalcony(Driver& d) {
  UntilExploring(d);
  d.Shot("balcony-day");
  Look(d, "Room/WashingMachine");  // the plan paper in hand: nothing to wash
  HoldItem(d, "items/dirty-cloth");
  Look(d, "Room/WashingMachine");
  Look(d, "Room/WashingMachine");  // running now
  Look(d, "Room/Plant");
  d.WaitUntil("the plant watered", 3s, [&] { return ShownFully(d, "Room/PlantWet"); });
  Look(d, "Room/ClothHanging");
  d.WaitUntil("the washing taken in", 3s, [&] { return !ShownFully(d, "Room/ClothHanging"); });
  LookAtItemInHand(d);  // her slip, the last thing taken
  d.Shot("balcony-day-done");
}

namespace {
void DayHouse(Driver& d) {
  d.LaunchInScene("level3-Day-LivingRoom");
  PlayDayLivingRoomChores(d);
  GoThrough(d, "Room/ToBedRoom", "level3-Day-BedRoom");
  PlayDayBedRoom(d);
  GoThrough(d, "Room/ToBalcony", "level3-Day-Balcony");
  PlayDayBalcony(d);
  GoThrough(d, "Room/ToBedRoom", "level3-Day-BedRoom");
  PutAwayTheCleanClothes(d);
  // The bedroom, the balcony, the four chores and her plan.
  ExpectSome(d, "Chapter3_Album", {0, 2, 4, 6, 7}, {1, 3, 5});
  d.WaitUntil("both achievements", 12s, [&] {
    std::string a = d.SavedString("Achievement");
    return a.size() > 17 && a[16] == '1' && a[17] == '1';
  });
  GoThrough(d, "Room/ToLivingRoom", "level3-Day-LivingRoom");
  UntilExploring(d);
}
const RouteRegistration kDayHouse{"chapter3-day-house", DayHouse};
}  // namespace

}  // namespace sg
