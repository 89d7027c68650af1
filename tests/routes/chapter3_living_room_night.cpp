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

void PlayNightGiftBoxToTheShelf(Driver& d, const std::string& code) {
  const std::string box = "Room/GiftBox_CloseUp";
  OpenGiftBoxCloseUp(d);
  d.Shot("night-box-lock");
  TurnGiftBoxWheels(d, code);
  Look(d, box + "/PictureContainer1/Picture11");
  d.Shot("night-box-bolts");
  // Between stages the close-up can be left; it opens again where it was.
  CloseCloseUp(d, box);
  d.Expect(d.Visible("Room/GiftBox/Opened1"), "the small box open at its first stage");
  OpenGiftBoxCloseUp(d);
  d.Expect(d.Visible(box + "/GiftBox_Cover2") && !d.Visible(box + "/GiftBox_Cover1"),
           "the bolts' lid again, the lock's gone");
  DragGiftBoxBolts(d);
  Look(d, box + "/PictureContainer2/Picture26");
  LiftGiftBoxLastLid(d);
  d.Wait(0.5s);
  d.Shot("night-box-theatre");
  Look(d, box + "/GiftBox_Content/Shelf");
  d.Expect(d.Visible(box) && !d.Visible(box + "/GiftBox_Necklace"), "the shelf still empty");
}

namespace {
void NightLivingRoomAlone(Driver& d) {
  d.LaunchInScene("level3-Night-LivingRoom");
  PlayNightLivingRoomCake(d);
  d.Expect(d.SavedString("Chapter3_Album").substr(1, 1) == "1", "chapter 3's second picture");
  PlayNightGiftBoxToTheShelf(d, "736905827");
}
const RouteRegistration kNightLivingRoom{"chapter3-living-room-night", NightLivingRoomAlone};
}  // namespace

}  // namespace sg
