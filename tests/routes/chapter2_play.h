// Chapter 2 as a player plays it, one level at a time. Each PlayLevel2_N starts when its scene
// has loaded: `win` plays the gesture the scene asks for, false takes the answers on the menu.
#pragma once

#include "route.h"

namespace sg {

// Tap her, then drag him along the sofa to her side; or answer the menu and stay with the
// match. The next scenes are not built yet: it ends on the outcome's last line, before the
// tap that would load them.
void PlayLevel2_1(Driver& d, bool win);

// Turn the music box to every side, then find each blinking part in turn (turning the box to
// bring it round), take her screwdriver and at the end press the little piano; or, at the end,
// hand the box back "fixed" and see it shelved. Ends on the outcome's last line.
void PlayLevel2_4(Driver& d, bool win);

// Tap the things of the four rooms as each asks (3, 4, 5, then all) and hear her out; or, in the
// first room, say he can't remember and see her stop telling. Ends on the outcome's last line.
void PlayLevel2_6(Driver& d, bool win);

}  // namespace sg
