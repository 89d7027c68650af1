// What the chapter 2 routes do again and again: read the say dialog, talk through it, and wait
// on the line an outcome ends with.
#pragma once

#include <functional>
#include <string>

#include "route.h"

namespace sg::chapter2 {

// Shown and fully opaque, as the player sees it.
bool Shown(Driver& d, const std::string& path);
// The words on the say dialog, as the player reads them; empty while it is hidden.
std::string Saying(Driver& d);
// Taps the say dialog on while it shows; when it has nothing to say, does `otherwise`.
void TalkUntil(Driver& d, const std::string& what, Seconds limit, const std::function<bool()>& done,
               const std::function<void()>& otherwise = {});
// Talks on until the outcome's last line (given in both languages) is on the dialog, and stops
// there: tapping it on would load the next scene.
void UntilTheLastLine(Driver& d, const std::string& what, const std::string& zh,
                      const std::string& en);

}  // namespace sg::chapter2
