// A new player's first minute: the paper, the intro on the hill, the reminder; then the globe
// to the language board, Japanese, and back to the reminder.
#include "route.h"

namespace sg {
namespace {

void Startup(Driver& d) {
  d.Launch();
  d.WaitForScene("FirstScene", 2s);
  d.Wait(0.5s);
  d.Shot("intro-paper-lifting");
  d.Wait(3s);
  d.Shot("intro-stars");
  d.Expect(d.Visible("Intro/HerLean"), "her head on his shoulder by now");
  d.WaitForScene("Reminder", 10s);
  d.Wait(1s);
  d.Shot("reminder");

  d.Tap("Canvas/Globe");
  d.WaitForScene("Language", 2s);
  d.Wait(0.5s);
  d.Tap("Canvas/japanese");
  d.Wait(0.3s);
  d.Expect(d.Visible("Canvas/japanese/Pick"), "the Japanese label lifted");
  d.Expect(!d.Visible("Canvas/schinese/Pick"), "the Chinese label put back");
  d.ExpectSaved("language", "ja");
  d.Shot("language-japanese");
  d.Tap("Canvas/Start");
  d.WaitForScene("Reminder", 2s);
  d.Wait(1s);
  d.Shot("reminder-japanese");
}
const RouteRegistration kStartup{"startup", Startup};

}  // namespace
}  // namespace sg
