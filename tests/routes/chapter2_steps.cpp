// The stretches of chapter 2 that more than one route plays the same way: every level won, in
// two legs, since one ending leaves the chapter at level 2-4.
#include "chapter2_play.h"

namespace sg {
namespace {

// Reads on from a level's last line until the next scene has loaded.
void On(Driver& d, const std::string& next) { TalkUntilScene(d, next, 30s); }

}  // namespace

void WinToTheMusicBox(Driver& d) {
  PlayLevel2_1(d, true);
  On(d, "level2-2");
  PlayLevel2_2(d, true);
  On(d, "level2-3");
  PlayLevel2_3(d, true);
  On(d, "level2-4");
}

void WinToTheSplitFlat(Driver& d) {
  PlayLevel2_4(d, true);
  On(d, "level2-5");
  PlayLevel2_5(d, true);
  On(d, "level2-6");
  PlayLevel2_6(d, true);
  On(d, "level2-7");
  PlayLevel2_7(d, true);
  On(d, "level2-8");
  PlayLevel2_8(d, true);
  On(d, "level2-9");
  PlayLevel2_9(d, true);
  On(d, "level2-10");
}

}  // namespace sg
