// Chapter 4 as a player plays it, one scene at a time, in portrait. Each step starts when its
// scene has loaded.
#pragma once

#include "route.h"

namespace sg {

// The entry screen: reads the first card (turn the phone to look) and presses its button; on a
// phone without a gyroscope (`gyro` false) the second card (the turn button) comes, is read and
// pressed too. Ends when the last card has faded away, before the next scene loads.
void PlayChapter4Entry(Driver& d, bool gyro);

}  // namespace sg
