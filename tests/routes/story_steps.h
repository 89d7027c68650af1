// Steps every chapter's routes take through a story: tapping the say dialog on, answering the
// menu, reading what the dialog shows, waiting for a scene.
#pragma once

#include <functional>
#include <string>

#include "route.h"

namespace sg {

// Taps the say dialog on, a line at a time, until `done` holds; while the dialog has nothing
// to say, does `otherwise` instead.
void TalkUntil(Driver& d, const std::string& what, Seconds limit, const std::function<bool()>& done,
               const std::function<void()>& otherwise = {});
void TalkUntilTheMenu(Driver& d);
// Taps answer n (from 1) of the menu dialog.
void Answer(Driver& d, int n);
// Talks on until the scene changes to `next`.
void TalkUntilScene(Driver& d, const std::string& next, Seconds limit);
// Whether the object is switched on and has faded fully in, as the player sees it.
bool ShownFully(Driver& d, const std::string& path);
// Talks on until a line (given in both languages) is on the dialog, and stops there, checking
// that it stays up: the outcome's last line, before the tap that leaves the scene. A line still
// typing is left to finish: a tap that lands just as it does would take it away unread.
void UntilTheLastLine(Driver& d, const std::string& what, const std::string& zh,
                      const std::string& en, Seconds limit = 90s);
// The words on the say dialog, as the player reads them; empty while it is down.
std::string Saying(Driver& d);
// The name of the drawing an object's sprite shows now.
std::string Drawing(Driver& d, const std::string& path);

}  // namespace sg
