// Reading on to the end of a chapter 2 level: its last line stays up until a tap would leave the
// scene, and a level's route stops on it.
#pragma once

#include <string>

#include "route.h"

namespace sg {

// The words on the say dialog, as the player reads them; empty when it is not up.
std::string Saying(Driver& d);
// Talks on until the line holding `zh` or `en` is up, and checks that it stays there.
void ToTheLastLine(Driver& d, const std::string& what, const std::string& zh,
                   const std::string& en);

}  // namespace sg
