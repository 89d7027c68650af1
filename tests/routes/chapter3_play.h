// Chapter 3 as a player plays it, one scene at a time. Each step starts when its scene has
// loaded.
#pragma once

#include <string>

#include "route.h"
#include "story_steps.h"

namespace sg {

// The true evening's answer: 1 "He and She", 2 "You and me", 3 two typed names.
struct TrueDinnerAnswer {
  int option = 1;
  std::string her, him;  // typed for option 3; blank is "Someone"
};
// The candlelit dinner: talks through the present and the necklace the cat brings, answers her
// question in the dark (or, for a returning player, sees the old answer taken without a
// question), sees how everyone answered and ends when the song's scene loads.
void PlayTrueDinner(Driver& d, const TrueDinnerAnswer& answer, bool returning = false);

}  // namespace sg

namespace sg {

// The song: watches its first line and picture come, then either sits through to the poem, the
// end text and the title (the ending and picture 11 saved), or, for a player who has seen the
// end before (`leave`), holds the screen until the scene goes dark and the title returns.
void PlayCredits(Driver& d, bool leave);

}  // namespace sg
