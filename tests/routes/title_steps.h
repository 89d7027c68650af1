// The title's rooms as a player visits them: in by the spot drawn for a room, out by its close
// button, each time waiting for the scene and a second for it to settle.
#pragma once

#include <string>

#include "route.h"

namespace sg {

void EnterFromTitle(Driver& d, const std::string& spot, const std::string& scene);
void BackToTitle(Driver& d);

}  // namespace sg
