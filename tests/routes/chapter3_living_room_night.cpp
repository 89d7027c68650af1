// The living room by night as a player goes round it: the lamp-lit room looked at, her note
// read, the cake eaten down to the key.
#include "chapter3_play.h"

namespace sg {

void PlayNightLivingRoomCake(Driver& d) {
  UntilExploring(d);
  d.Shot("living-room-night");
  for (const char* thing : {"Room/Sofa", "Room/Console", "Room/Kitchen", "Room/Cat_toilet"})
    Look(d, thing);
  OpenCloseUp(d, "Room/Refrige", "Room/Refrige_CloseUp");
  d.Shot("living-room-night-fridge");
  Look(d, "Room/Refrige_CloseUp/Note");
  d.Tap("Room/Refrige_CloseUp/Cake");
  // The cake goes in two bites, each with its talk; the fridge stays open until the key is out.
  TalkUntil(d, "the cake eaten", 60s, [&] {
    return !d.Visible("Room/Refrige_CloseUp/Cake") && !d.Visible("Room/Refrige_CloseUp/CakeEaten");
  });
  d.WaitUntil("the key in hand", 5s, [&] { return d.Visible("ItemUI"); });
  d.Wait(1.2s);
  CloseCloseUp(d, "Room/Refrige_CloseUp");
  HoldItem(d, "items/key");
  LookAtItemInHand(d);
  d.Shot("living-room-night-key");
}

namespace {
void NightLivingRoomAlone(Driver& d) {
  d.LaunchInScene("level3-Night-LivingRoom");
  PlayNightLivingRoomCake(d);
  d.Expect(d.SavedString("Chapter3_Album").substr(1, 1) == "1", "chapter 3's second picture");
}
const RouteRegistration kNightLivingRoom{"chapter3-living-room-night", NightLivingRoomAlone};
}  // namespace

}  // namespace sg
