// Chapter 2 as a player plays it, one level at a time. Each PlayLevel2_N starts when its scene
// has loaded: `win` plays the gesture the scene asks for, false takes the answers on the menu.
#pragma once

#include "route.h"

namespace sg {

// Tap her, then drag him along the sofa to her side; or answer the menu and stay with the
// match. The next scenes are not built yet: it ends on the outcome's last line, before the
// tap that would load them.
void PlayLevel2_1(Driver& d, bool win);

// Days on the street: the win pulls his heart away from the sausage stall each day and, on the
// third, with two coins saved, taps the piano in the shop window; the loss lets the heart reach
// the stall and walks past the window for four days. It ends on the outcome's last line.
void PlayLevel2_2(Driver& d, bool win);

// Overtime: taps every note as it waits in the lamp's light, four waves. How it ends was
// settled by the piano in 2-2: `win` (the piano was bought) expects her to become real and
// ends on the last line before "level2-4"; otherwise she fades and it ends before the ending.
void PlayLevel2_3(Driver& d, bool win);

// Two clocks: the win touches everything in each of the three pictures of her flat and, in the
// first two, her clock, and ends on the phone call's last line before "level2-10"; the loss takes
// the first answer on the menu (he calls when it suits him) and ends before the ending.
void PlayLevel2_9(Driver& d, bool win);

}  // namespace sg
