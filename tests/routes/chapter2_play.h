// Chapter 2 as a player plays it, one level at a time. Each PlayLevel2_N starts when its scene
// has loaded: `win` plays the gesture the scene asks for, false takes the answers on the menu.
#pragma once

#include "route.h"
#include "story_steps.h"

namespace sg {

// Tap her, then drag him along the sofa to her side; or answer the menu and stay with the
// match. The next scenes are not built yet: it ends on the outcome's last line, before the
// tap that would load them.
void PlayLevel2_1(Driver& d, bool win);

// Drag the chalk line to and fro and touch every thing on both sides; or answer her with the
// hard word and push through the break-up: the fleeing answer, the menus, the shaken room and
// the heart dragged home. Ends on the outcome's last line, before the tap that leaves.
void PlayLevel2_10(Driver& d, bool win);

}  // namespace sg

namespace sg {

// The room ending 1 shows: the first evening's, or a later one's with the radio or the piano.
enum class Ending1Room { FirstBreak, Radio, Piano };
// One of the chapter's three endings, from its scene's start back to the title; checks that the
// ending is marked in the save, and for ending 1 that the room and its talk are `room`'s.
void PlayChapter2Ending(Driver& d, int ending, Ending1Room room = Ending1Room::Piano);
// The duet, which cannot be lost: `win` plays his four notes by ear on the first try; false
// misses until she has taught him three times, hears her play his part, and plays on her light.
void PlayLevel2_5(Driver& d, bool win);

// The drive: pushes the thoughts about in the parked car, talks through the night drive, then
// touches the Ferris wheel (`win`) or answers "Let's go home" and touches it too late.
void PlayLevel2_7(Driver& d, bool win);

// The Ferris wheel: touches the wheel to ride it, then her hand on the bench (`win`); or lets the
// ride run out, after small talk about the view (`talked`, ending 2) or in silence (ending 1).
void PlayLevel2_8(Driver& d, bool win, bool talked = false);
// Turn the music box to every side, then find each blinking part in turn (turning the box to
// bring it round), take her screwdriver and at the end press the little piano; or, at the end,
// hand the box back "fixed" and see it shelved. Ends on the outcome's last line.
void PlayLevel2_4(Driver& d, bool win);

// Tap the things of the four rooms as each asks (3, 4, 5, then all) and hear her out; or, in the
// first room, say he can't remember and see her stop telling. Ends on the outcome's last line.
void PlayLevel2_6(Driver& d, bool win);

}  // namespace sg
