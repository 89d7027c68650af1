// Level 7, the argument: the win keeps quiet until she calms down; the loss answers back three
// times, waiting each time for her to hit back.
#include "chapter1_play.h"

namespace sg {
namespace {

// Taps through whatever she says, and answers back once the button is there to press.
void AnswerBack(Driver& d, int time) {
  TalkUntil(d, "the answer-back button", 30s, [&] { return d.Visible("Talk/AnswerBack"); });
  d.Tap("Talk/AnswerBack");
  d.Wait(2.5s);  // she hits back 2 s later
  d.Shot("level7-answer-back-" + std::to_string(time));
}

void Level7Alone(Driver& d) {
  d.LaunchInScene("level7");
  PlayLevel7(d, true);
  d.LaunchInScene("level7");
  PlayLevel7(d, false);
}
const RouteRegistration kLevel7{"chapter1-level7", Level7Alone};

}  // namespace

void PlayLevel7(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level7-room");
  TalkUntil(d, "the argument", 60s, [&] { return d.Visible("Talk/AnswerBack"); });
  d.Wait(2s);
  d.Shot("level7-argument");
  if (win) {
    // The hardest gesture of the chapter: nothing, for as long as it takes.
    d.WaitUntil("her calming down", 25s, [&] { return !d.Visible("Talk/AnswerBack"); });
    d.WaitUntil("the two of them on the floor with tea", 15s,
                [&] { return d.Visible("Room/GoodEnd"); });
    d.Wait(2.5s);
    d.Shot("level7-tea");
  } else {
    for (int time = 1; time <= 3; ++time) AnswerBack(d, time);
    d.WaitUntil("the door closing", 15s, [&] { return !d.Visible("Talk/AnswerBack"); });
    d.Wait(1s);
    d.Shot("level7-door");
  }
  TalkUntilScene(d, "level8", 90s);
}

}  // namespace sg
