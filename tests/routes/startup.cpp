// A new player's first minute: the paper, the intro on the hill, then the reminder.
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
  d.Shot("reminder");
}
const RouteRegistration kStartup{"startup", Startup};

}  // namespace
}  // namespace sg
