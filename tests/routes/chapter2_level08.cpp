// Level 2-8 as a player plays it: at the foot of the wheel the talk ends on the wheel, which is
// touched to ride it; in the cabin the win touches her hand on the bench, the talked loss
// answers the small talk and lets the ride run out, and the silent loss only watches.
#include "chapter2_play.h"
#include "engine/scene/object.h"

namespace sg {

void PlayLevel2_8(Driver& d, bool win, bool talked) {
  d.Wait(2s);
  d.Shot("level2-8-opening");
  TalkUntil(d, "the talk at the wheel's foot", 60s,
            [&] { return !d.Visible("SayDialog/Panel") && Saying(d).empty(); });
  // Nothing more is said: the wheel is what is left to touch.
  d.WaitUntil("the cabin door", 10s, [&] {
    if (Saying(d).empty()) d.Tap("BG1/wheel");
    return !Saying(d).empty();
  });
  TalkUntil(d, "the ride", 60s, [&] { return d.Visible("BG2/Cabin"); });
  TalkUntil(d, "the small talk on offer", 60s, [&] { return d.Visible("MenuDialog/Answer1"); });
  d.Shot("level2-8-ride");
  if (win) {
    d.Wait(8s);  // the lamps coming on below
    d.Shot("level2-8-lamps");
    d.Tap("BG2/girlhand");
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the small talk gone once her hand is touched");
    UntilTheLastLine(d, "the necklace at the top", "谁都没再看窗外", "neither of them looks");
    d.Shot("level2-8-success");
    return;
  }
  if (talked) {
    Answer(d, 1);  // "So pretty."
    TalkUntil(d, "her hand still there", 20s, [&] {
      return Saying(d).find("still there") != std::string::npos ||
             Saying(d).find("还在那里") != std::string::npos;
    });
    d.Wait(70s);  // high up now: the day gone out of the city, its lamps on
    d.Shot("level2-8-lamps-lit");
    d.WaitUntil("the ride running out", 130s, [&] {
      return Saying(d).find("weather") != std::string::npos ||
             Saying(d).find("聊天气") != std::string::npos;
    });
    d.Tap("BG2/girlhand");  // too late: the ride is over
    UntilTheLastLine(d, "two polite people", "很客气的人", "two very polite people");
    d.Shot("level2-8-failure-talked");
  } else {
    d.WaitUntil("the dark at the top", 130s, [&] { return !Saying(d).empty(); });
    UntilTheLastLine(d, "the words never said", "谁都没有说出口", "Neither of them ever says it");
    d.Shot("level2-8-failure-silent");
  }
}

namespace {
void Level2_8Alone(Driver& d) {
  d.LaunchInScene("level2-8");
  PlayLevel2_8(d, true);
  d.Expect(d.SavedString("Chapter2_Album").substr(4, 1) == "1", "chapter 2's picture of the wheel");
  d.LaunchInScene("level2-8");
  PlayLevel2_8(d, false, true);
  d.LaunchInScene("level2-8");
  PlayLevel2_8(d, false, false);
}
const RouteRegistration kLevel2_8{"chapter2-level8", Level2_8Alone};
}  // namespace

}  // namespace sg
