// The bedroom by night as a player goes round it: the lamplit room, the three sounds behind the
// bathroom door, her two notes, and the padlock that the key from under the cake will open.
#include "chapter3_play.h"

namespace sg {

void PlayNightBedRoom(Driver& d) {
  UntilExploring(d);
  d.Shot("bedroom-night");
  for (const char* thing : {"Room/WeddingPicture", "Room/MakeUp", "Room/Cat", "Room/TrashBox"})
    Look(d, thing);
  // Water, then the hair dryer, then her singing.
  for (int knock = 0; knock < 3; ++knock) Look(d, "Room/ToiletDoor");
  OpenCloseUp(d, "Room/Closet", "Room/Closet_CloseUp");
  Look(d, "Room/Closet_CloseUp/NoteCloset");
  d.Shot("bedroom-night-closet");
  CloseCloseUp(d, "Room/Closet_CloseUp");
  OpenCloseUp(d, "Room/Container", "Room/Box_CloseUp");
  Look(d, "Room/Box_CloseUp/NoteBox");
  Look(d, "Room/Box_CloseUp/Lock");
  d.Expect(d.Visible("Room/Box_CloseUp/Pen"), "the pen still in the locked box");
  d.Shot("bedroom-night-box");
  CloseCloseUp(d, "Room/Box_CloseUp");
}

namespace {
void NightBedRoomAlone(Driver& d) {
  d.LaunchInScene("level3-Night-BedRoom");
  PlayNightBedRoom(d);
  d.Expect(d.SavedString("Chapter3_Album").substr(3, 1) == "1", "the night bedroom's picture");
}
const RouteRegistration kNightBedRoom{"chapter3-night-bedroom", NightBedRoomAlone};
}  // namespace

}  // namespace sg
