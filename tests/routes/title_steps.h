// The way to the title and its rooms as a player goes: from a fresh device through sign-in as a
// guest and the reminder; in by the spot drawn for a room, out by its close button, each time
// waiting for the scene and a moment for it to settle.
#pragma once

#include <string>

#include "route.h"

namespace sg {

// From a fresh device through sign-in as a guest and the reminder to the title. With a
// language's label on the language board ("english"), picks it there on the way.
void ToTitle(Driver& d, const std::string& language = "");
// From the sign-in screen of a device just launched, through the reminder to the title: the
// consent switch, then the channel's button ("Guest" behind "more ways", or "Orbi", whose
// account is the same player's on every phone), and the language as for ToTitle.
void SignInToTitle(Driver& d, const std::string& channel, const std::string& language = "");
// The same device started again: the known player agrees to the terms, starts, and goes through
// the reminder to the title.
void ToTitleAgain(Driver& d);
// From the title through the house to chapter n's window: the first time it opens the
// chapter's first scene at once, later the list of the scenes reached.
void OpenChapter(Driver& d, int n);
void EnterFromTitle(Driver& d, const std::string& spot, const std::string& scene);
void BackToTitle(Driver& d);

}  // namespace sg
