// Level 10, the letter: read to its end; the title loads and the ending is saved. Started alone,
// every earlier result is a default, so this is the bad ending's letter on plain paper.
#include "chapter1_play.h"

namespace sg {
namespace {

void Level10Alone(Driver& d) {
  d.LaunchInScene("level10");
  PlayLevel10(d);
  d.ExpectSaved("Chapter1_EndingData", "100");
}
const RouteRegistration kLevel10{"chapter1-level10", Level10Alone};

}  // namespace

void PlayLevel10(Driver& d) {
  d.Wait(1.5s);
  d.Shot("level10-room");
  TalkUntil(d, "the letter", 60s, [&] { return d.Visible("Letter"); });
  d.Wait(5s);
  d.Shot("level10-letter");
  d.WaitUntil("her name at the foot of the letter", 90s,
              [&] { return d.Visible("Letter/Paper/Signed"); });
  d.Wait(1s);
  d.Shot("level10-signed");
  TalkUntilScene(d, "Title", 30s);
  d.Wait(1s);
  d.Shot("level10-title");
}

}  // namespace sg
