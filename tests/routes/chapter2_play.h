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

// One of the chapter's three endings, from its scene's start back to the title; checks that the
// ending is marked in the save. Ending 1 shows the variant the story left it (`piano`: the room
// with the piano).
void PlayChapter2Ending(Driver& d, int ending, bool piano = true);

}  // namespace sg
