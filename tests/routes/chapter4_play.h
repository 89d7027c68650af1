// Chapter 4 as a player plays it. Each step starts when its scene (or the part of it named) has
// loaded and is showing.
#pragma once

#include "route.h"

namespace sg {

// The console's platformer with the keyboard, from its start screen: `win` climbs every
// platform to the star, taking the wall kick off the purple wall; false lets the cat fall three
// times. Ends on the game's last screen. `root` is the path of the game's template copy.
void PlayPlatformer(Driver& d, const std::string& root, bool win);

}  // namespace sg
