// The living room by day as a player goes round it: every thing looked at, the key found in the
// delivery box, the cat's toilet cleaned, the plate taken from the fridge.
#include "chapter3_play.h"
#include "save_checks.h"

namespace sg {

void PlayDayLivingRoomChores(Driver& d) {
  UntilExploring(d);
  d.Shot("living-room-day");
  for (const char* thing : {"Room/Sofa", "Room/TravelPicture", "Room/Console", "Room/Kitchen"})
    Look(d, thing);
  Look(d, "Room/ExpressBox");
  d.Expect(d.Visible("ItemUI"), "the item bar, once the key is found");
  d.Shot("living-room-day-key");
  Look(d, "Room/ExpressBox");
  Look(d, "Room/Cat_toilet");
  d.WaitUntil("the toilet clean", 3s, [&] { return ShownFully(d, "Room/Cat_toilet/Clean"); });
  OpenCloseUp(d, "Room/Refrige", "Room/Refrige_CloseUp");
  d.Shot("living-room-day-fridge");
  Look(d, "Room/Refrige_CloseUp/Plate");
  d.WaitUntil("the plate taken", 5s, [&] { return !d.Visible("Room/Refrige_CloseUp/Plate"); });
  d.Wait(1.2s);  // the fridge stays open while the plate goes into his hands
  CloseCloseUp(d, "Room/Refrige_CloseUp");
  LookAtItemInHand(d);
  d.Shot("living-room-day-plate");
}

namespace {
void DayLivingRoomAlone(Driver& d) {
  d.LaunchInScene("level3-Day-LivingRoom");
  PlayDayLivingRoomChores(d);
  d.Expect(d.SavedString("Chapter3_Album").substr(0, 1) == "1", "chapter 3's first picture");
  PlayDayGiftBox(d, "736905827");
  TalkUntilScene(d, "level3-Night-LivingRoom", 20s);
}
const RouteRegistration kDayLivingRoom{"chapter3-living-room-day", DayLivingRoomAlone};
}  // namespace

}  // namespace sg
