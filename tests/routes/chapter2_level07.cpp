// Level 2-7 as a player plays it: the thoughts are pushed aside while the car is parked, the
// talk runs on through the drive, and at the wheel the win touches it while the loss answers
// the menu and goes home.
#include "chapter2_play.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

constexpr const char* kWheel = "Night/Far/wheel";

int ThoughtsShown(Driver& d) {
  int n = 0;
  for (const char* t : {"ThoughtBubble27A", "ThoughtBubble27B", "ThoughtBubble27C"})
    if (d.Visible(t)) ++n;
  return n;
}

// One of the bubbles on show, by its name.
std::string AThought(Driver& d) {
  for (const char* t : {"ThoughtBubble27A", "ThoughtBubble27B", "ThoughtBubble27C"})
    if (d.Visible(t)) return t;
  d.Expect(false, "a thought on show");
  return "";
}

}  // namespace

void PlayLevel2_7(Driver& d, bool win) {
  d.Wait(2s);
  d.Shot("level2-7-opening");
  TalkUntil(d, "the first thought", 60s, [&] { return ThoughtsShown(d) > 0; });
  d.WaitUntil("the car full of thoughts", 20s,
              [&] { return ThoughtsShown(d) >= 1 && !d.Visible("SayDialog/Panel"); });
  d.Wait(10s);
  d.Shot("level2-7-thoughts");
  // A finger on a thought and along the window, pushing the others aside; then a tap on one.
  d.DragBy(AThought(d), {-300, -40}, 1.5s);
  d.Tap(AThought(d));
  d.Shot("level2-7-pushed");
  TalkUntil(d, "the wheel and the answers", 150s,
            [&] { return d.Visible("MenuDialog/Answer1") && d.Visible(kWheel); });
  d.Shot("level2-7-wheel");
  if (win) {
    d.Tap(kWheel);
    d.WaitUntil("the answers gone", 5s, [&] { return !d.Visible("MenuDialog/Answer1"); });
    UntilTheLastLine(d, "her smile", "这是今天第一次", "The first time today");
    d.Shot("level2-7-success");
  } else {
    Answer(d, 1);  // "Let's go home."
    UntilTheLastLine(d, "the wheel turning without them", "没有等他们", "without them");
    d.Tap(kWheel);  // too late: the level has ended
    d.Wait(1s);
    d.Expect(Saying(d).find("without them") != std::string::npos ||
                 Saying(d).find("没有等他们") != std::string::npos,
             "touching the wheel after going home changes nothing");
    d.Shot("level2-7-failure");
  }
}

namespace {
void Level2_7Alone(Driver& d) {
  d.LaunchInScene("level2-7");
  PlayLevel2_7(d, true);
  d.LaunchInScene("level2-7");
  PlayLevel2_7(d, false);
}
const RouteRegistration kLevel2_7{"chapter2-level7", Level2_7Alone};
}  // namespace

}  // namespace sg
