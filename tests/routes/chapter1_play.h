// Chapter 1 as a player plays it, one level at a time. Each PlayLevelN starts when its scene has
// loaded and returns once the next scene has: `win` plays the gesture the scene asks for, false
// takes the answers on the menu instead. The chapter routes string these together from launch.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "route.h"
#include "story_steps.h"
#include "title_steps.h"

namespace sg {

// From the title through the house and the chapter list into the studio.
void ToLevel1(Driver& d);

// Which of levels 1 to 9 the player gets right (index 0 is unused); level 10 is the letter.
using Chapter1Wins = std::array<bool, 10>;
// Chapter 1 from a fresh device through all ten levels back to the title, with `language`
// picked on the language board on the way if given.
void PlayChapter1(Driver& d, const Chapter1Wins& win, const std::string& language = "");
// The same ten levels from the title, on a device already there: the first time or a replay.
void PlayChapter1FromTitle(Driver& d, const Chapter1Wins& win);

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
