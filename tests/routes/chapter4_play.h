// Chapter 4 as a player plays it, one scene at a time, in portrait. Each step starts when its
// scene has loaded.
#pragma once

#include "route.h"

namespace sg {

// The entry screen: reads the first card (turn the phone to look) and presses its button; on a
// phone without a gyroscope (`gyro` false) the second card (the turn button) comes, is read and
// pressed too. Ends when the last card has faded away, before the next scene loads.
void PlayChapter4Entry(Driver& d, bool gyro);

// The call: waits out the title card, touches the ringing phone, watches the run, the white and
// the ward, and ends on the black before the chapter's photograph, with the chapter saved at six.
void PlayChapter4HospitalCall(Driver& d);

}  // namespace sg
