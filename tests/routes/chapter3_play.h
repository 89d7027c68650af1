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

namespace sg {

// The dinner: talks through the meal to her question and owns up (`ownUp`, towards the second
// morning) or says no (towards the washing-up); ends on her answer's last line.
void PlayLevel3_Dinner(Driver& d, bool ownUp);

// The ordinary ending: the washing-up, up to its last line before it goes back to the title.
void PlayLevel3_Ending(Driver& d);

// The second morning: picks her buzzing phone up, reaches for Yes and No (`advice` times, each
// heard out), then presses the lock; ends when the morning's title has come up in the dark.
void PlayLevel3_Redo(Driver& d, int advice = 1);

}  // namespace sg
