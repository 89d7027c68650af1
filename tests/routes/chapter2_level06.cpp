// Level 2-6 as a player plays it: in each room, tap a thing, read her memory of it, and tap the
// next once the room asks again; the loss answers that he can't remember.
#include <string>
#include <vector>

#include "chapter2_play.h"

namespace sg {
namespace {

// What the player taps in each room: as many things as the room asks for (the last, all).
const std::vector<std::vector<std::string>> kTaps = {
    {"Rooms/ObjContainer1/Pages/Calender1", "Rooms/ObjContainer1/Cake",
     "Rooms/ObjContainer1/Balloon"},
    {"Rooms/ObjContainer2/phone1", "Rooms/ObjContainer2/Takeaway", "Rooms/ObjContainer2/Umbrella",
     "Rooms/ObjContainer2/Socks"},
    {"Rooms/ObjContainer3/Calender2", "Rooms/ObjContainer3/Bubble/phone2",
     "Rooms/ObjContainer3/Painting", "Rooms/ObjContainer3/Flowers", "Rooms/ObjContainer3/Glasses"},
    {"Rooms/ObjContainer4/Lamp", "Rooms/ObjContainer4/Plate", "Rooms/ObjContainer4/Blanket",
     "Rooms/ObjContainer4/Clock"},
};

bool Asking(Driver& d) { return d.Visible("MenuDialog/Answer1"); }

}  // namespace

void PlayLevel2_6(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-6-opening");
  TalkUntil(d, "the first room asking", 60s, [&] { return Asking(d); });
  d.Shot("level2-6-room1");
  if (!win) {
    Answer(d, 1);
    UntilTheLastLine(d, "her closing the calendar", "没有再讲下去", "doesn't tell any more");
    d.Shot("level2-6-failure");
    return;
  }
  for (size_t room = 0; room < kTaps.size(); ++room) {
    const std::vector<std::string>& taps = kTaps[room];
    for (size_t i = 0; i < taps.size(); ++i) {
      d.Tap(taps[i]);
      d.Expect(!Asking(d), "a tap takes the answer away while she tells it");
      if (i == 0) {
        d.Wait(1s);
        d.Shot("level2-6-room" + std::to_string(room + 1) + "-memory");
      }
      if (room + 1 == kTaps.size() && i + 1 == taps.size()) break;  // the last memory of all
      TalkUntil(d, "the room asking again", 60s, [&] { return Asking(d); });
    }
    if (room + 1 < kTaps.size()) d.Shot("level2-6-room" + std::to_string(room + 2));
  }
  UntilTheLastLine(d, "her word on the last page", "我们。", "Us.");
  d.Shot("level2-6-success");
}

namespace {
void Level2_6Alone(Driver& d) {
  d.LaunchInScene("level2-6");
  PlayLevel2_6(d, true);
  d.LaunchInScene("level2-6");
  PlayLevel2_6(d, false);
}
const RouteRegistration kLevel2_6{"chapter2-level6", Level2_6Alone};
}  // namespace

}  // namespace sg
