// Level 1, noticing the scarf before answering.
#include "route.h"

namespace sg {
namespace {

// From the title into the studio, through the chapter list.
void ToLevel1(Driver& d) {
  d.Launch();
  d.WaitForScene("LoginScene", 15s);
  d.WaitForObject("Canvas/CanvasLogin", 120s);  // the services answer in real time
  d.Wait(0.5s);
  d.Tap("Canvas/CanvasPolicy/Toggle");
  d.Tap("Canvas/CanvasLogin/MoreWays");
  d.Tap("Canvas/CanvasLogin/Guest");
  d.WaitForScene("Reminder", 120s);
  d.Tap("Canvas/Continue");
  d.WaitForScene("Title", 3s);
  d.Wait(1.5s);
  d.Tap("Canvas/House");
  d.WaitForObject("Canvas/LevelSelect", 1s);
  d.Wait(0.5s);
  d.Tap("Canvas/LevelSelect/Story1");
  d.WaitForScene("Level1", 3s);
}

// Taps the say dialog until the menu's answers show.
void TalkUntilTheMenu(Driver& d) {
  d.WaitUntil("the answers", 40s, [&] {
    if (d.Visible("MenuDialog/Answer1")) return true;
    if (d.Visible("SayDialog/Panel")) d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
    return false;
  });
}

void Level1Scarf(Driver& d) {
  ToLevel1(d);
  d.Wait(1.5s);
  d.Shot("studio");
  TalkUntilTheMenu(d);
  d.Shot("studio-answers");
  d.Tap("Studio/Scarf");  // the gesture no answer offers
  d.Wait(1.2s);
  d.Shot("studio-scarf");
  d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers taken away");
  d.Expect(!d.Visible("Studio/Scarf"), "the scarf off the chair, round her shoulders");
  d.Expect(d.Visible("Studio/GirlSmiling"), "her shy smile");
  // The chapter goes on in level 2, which is not written yet: the route ends here.
}
const RouteRegistration kScarf{"chapter1-level1-scarf", Level1Scarf};

}  // namespace
}  // namespace sg
