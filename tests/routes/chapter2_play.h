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
// Every level won, from level 2-1's scene until level 2-4's has loaded; and from level 2-4's
// scene until level 2-10's has.
void WinToTheMusicBox(Driver& d);
void WinToTheSplitFlat(Driver& d);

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
