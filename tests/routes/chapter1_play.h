// Chapter 1 as a player plays it, one level at a time. Each PlayLevelN starts when its scene has
// loaded and returns once the next scene has: `win` plays the gesture the scene asks for, false
// takes the answers on the menu instead. The chapter routes string these together from launch.
#pragma once

#include <functional>
#include <string>

#include "route.h"
#include "title_steps.h"

namespace sg {

// From the title through the house and the chapter list into the studio.
void ToLevel1(Driver& d);

// Taps the say dialog on, a line at a time, until `done` holds.
void TalkUntil(Driver& d, const std::string& what, Seconds limit,
               const std::function<bool()>& done);
void TalkUntilTheMenu(Driver& d);
// Taps answer n (from 1) of the menu dialog.
void Answer(Driver& d, int n);
// Talks on until the scene changes to `next`.
void TalkUntilScene(Driver& d, const std::string& next, Seconds limit);
// Whether the object is switched on and has faded fully in, as the player sees it.
bool ShownFully(Driver& d, const std::string& path);

void PlayLevel1(Driver& d, bool win);
void PlayLevel2(Driver& d, bool win);  // win: her page read first, every post liked, her film
void PlayLevel3(Driver& d, bool win);  // win: 11 of 11
void PlayLevel4(Driver& d, bool win);
void PlayLevel5(Driver& d, bool win);
void PlayLevel6(Driver& d, bool win);
void PlayLevel7(Driver& d, bool win);
void PlayLevel8(Driver& d, bool win);
void PlayLevel9(Driver& d, bool win);
// The letter: read to its end and back to the title.
void PlayLevel10(Driver& d);

}  // namespace sg
