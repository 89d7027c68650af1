// Chapter 4 as a player plays it, one scene at a time, in portrait. Each step starts when its
// scene has loaded.
#pragma once

#include "route.h"

namespace sg {

// The entry screen: reads the first card (turn the phone to look) and presses its button; on a
// phone without a gyroscope (`gyro` false) the second card (the turn button) comes, is read and
// pressed too. Ends when the last card has faded away, before the next scene loads.
void PlayChapter4Entry(Driver& d, bool gyro);

// Age fifteen, the homework, with the turn button (no gyroscope). `lookUp`: after his father's
// farewell he presses it and watches the park, and answers all four right; else he keeps his
// eyes on the sheet and gets the second one wrong. Ends when the black covers the desk.
void PlayChapter4Homework(Driver& d, bool lookUp);

}  // namespace sg
