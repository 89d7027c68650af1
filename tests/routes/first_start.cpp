// A fresh device to the title: the consent switch, a guest sign-in, the reminder. Started again on
// the same device, the game remembers the account, asks only for the consent switch, fetches the
// cloud save and goes on to the title without a second sign-in.
#include "route.h"
#include "title_steps.h"

namespace sg {
namespace {

void FirstStart(Driver& d) {
  ToTitle(d);
  const std::string account = d.SavedString("playerOpenId");
  d.Expect(!account.empty(), "the guest account kept on the device");

  d.Relaunch();
  d.WaitForScene("LoginScene", 15s);
  d.WaitForServices("Canvas/CanvasAutoLogin", 120s,
                    [&] { return d.Visible("Canvas/CanvasAutoLogin"); });
  d.Wait(0.5s);
  d.Expect(!d.Visible("Canvas/CanvasLogin"), "no sign-in choices for a known player");
  d.Shot("login-welcome-back");
  d.Tap("Canvas/CanvasAutoLogin/Start");
  d.Expect(d.Visible("Canvas/CanvasPleaseCheckToggle"), "asked to agree first");
  d.Tap("Canvas/CanvasPolicy/Toggle");
  d.Tap("Canvas/CanvasAutoLogin/Start");
  d.WaitForServices("the scene \"Reminder\"", 120s, [&] { return d.scene() == "Reminder"; });
  d.Wait(1s);
  d.Shot("reminder-again");
  d.ExpectSaved("playerOpenId", account);
  d.Tap("Canvas/Continue");
  d.WaitForScene("Title", 2s);
  d.Wait(1s);
  d.Shot("title-again");
}
const RouteRegistration kFirstStart{"first-start", FirstStart};

}  // namespace
}  // namespace sg
