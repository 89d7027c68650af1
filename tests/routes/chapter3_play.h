// Chapter 3 as a player plays it, one scene at a time. Each step starts when its scene has
// loaded and ends on the outcome's last line, before the tap that would leave the scene.
#pragma once

#include "route.h"
#include "story_steps.h"

namespace sg {

// What he does when her phone rings in the opening: answers, declines, or presses its lock.
enum class CallAnswer { Yes, No, Lock };

// The opening: plays the matching game (a swap for each of her lines), picks up her buzzing
// phone and answers `answer`. After an ordinary call he powers the phone off (`powerOff`) or
// opens a message, and asks her who Lin is or not (`ask`); it ends on the day's last line.
// With the lock it ends in the dark, before the evening loads.
void PlayLevel3_1(Driver& d, CallAnswer answer, bool powerOff = false, bool ask = false);

}  // namespace sg
