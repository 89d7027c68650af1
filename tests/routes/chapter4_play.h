// Chapter 4 as a player plays it, one scene at a time, in portrait. Each step starts when its
// scene (or the part of it named) has loaded and is showing.
#pragma once

#include <string>

#include "route.h"

namespace sg {

// The opacity of an interface object's canvas group, as the player sees it fade; -1 when the
// object or its group is missing.
float AlphaOf(Driver& d, const std::string& path);

// The entry screen: reads the first card (turn the phone to look) and presses its button; on a
// phone without a gyroscope (`gyro` false) the second card (the turn button) comes, is read and
// pressed too. Ends when the last card has faded away, before the next scene loads.
void PlayChapter4Entry(Driver& d, bool gyro);

// The call: waits out the title card, touches the ringing phone, watches the run, the white and
// the ward, and ends on the black before the chapter's photograph, with the chapter saved at six.
void PlayChapter4HospitalCall(Driver& d);
// The console's platformer with the keyboard, from its start screen: `win` climbs every
// platform to the star, taking the wall kick off the purple wall; false lets the cat fall three
// times. Ends on the game's last screen. `root` is the path of the game's template copy.
void PlayPlatformer(Driver& d, const std::string& root, bool win);
// Age fifteen, the homework, with the turn button (no gyroscope). `lookUp`: after his father's
// farewell he presses it and watches the park, and answers all four right; else he keeps his
// eyes on the sheet and gets the second one wrong. Ends when the black covers the desk.
void PlayChapter4Homework(Driver& d, bool lookUp);

// Age five, the block castles: builds the first little castle and watches it fall. `withDad`:
// with a block in his hand he tilts the phone to turn to his father (a finger cannot hold a
// block and press the button), builds the tall castle with him, reaches for its top so that his
// father places it, and the photo is taken; else he glances at his father empty handed (the
// turn button, or a tilt where there is none) and builds the second castle alone. Ends when the
// black covers the living room.
void PlayChapter4Castles(Driver& d, bool withDad);

}  // namespace sg
