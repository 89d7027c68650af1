// Steps the chapter 2 routes share, beyond chapter 1's talking and answering.
#pragma once

#include <string>

#include "route.h"

namespace sg {

// The words on the say dialog as the player reads them; empty while it is hidden.
std::string Saying(Driver& d);
// Talks on until a line (given in both languages) is on the dialog, and stops there: the
// tap after an outcome's last line would leave the scene.
void TalkUntilTheLine(Driver& d, const std::string& what, const std::string& zh,
                      const std::string& en, Seconds limit = 60s);
// The name of the drawing an object's sprite shows now.
std::string Drawing(Driver& d, const std::string& path);

}  // namespace sg
