// The chapter's ordinary way out as a player plays it: the dinner's question, the washing-up,
// and the second morning with its advice and its lock.
#include <glm/glm.hpp>

#include "chapter3_play.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "save_checks.h"

namespace sg {

void PlayLevel3_Dinner(Driver& d, bool ownUp) {
  d.Wait(1.5s);
  d.Shot("level3-dinner-opening");
  TalkUntilTheMenu(d);
  d.Shot("level3-dinner-question");
  // The choice made here fixes which scene the caller must wait for next: option 1 leads to
  // level3-Redo, option 2 to Ending.
  Answer(d, ownUp ? 1 : 2);
  if (ownUp)
    UntilTheLastLine(d, "her asking for the morning again", "重来一次那个早上",
                     "do that morning again");
  else
    UntilTheLastLine(d, "a warm, careful dinner", "也有一点小心", "a little careful");
  d.Shot(ownUp ? "level3-dinner-owned-up" : "level3-dinner-said-no");
}

void PlayLevel3_Ending(Driver& d) {
  d.Wait(1.5s);
  d.Shot("level3-ending-opening");
  UntilTheLastLine(d, "her phone between them", "屏幕朝上", "screen up");
  d.Shot("level3-ending-phone");
}

void PlayLevel3_Redo(Driver& d, int advice) {
  d.Wait(1.5s);
  d.Shot("level3-redo-opening");
  // Talk is read on while the cover fades; a cover not found counts as still dark, so the step
  // cannot pass before the scene has it.
  TalkUntil(d, "the cushion uncovered", 60s, [&] {
    Object* cover = d.Find("AllBlack");
    return cover && GetColor(*cover).a < 0.05f;
  });
  d.Shot("level3-redo-cushion");
  d.Tap("Room/Cushion/Iphone7s_small");
  // The phone rises from below, and its buttons are tapped only once its height is within 0.01 of
  // zero or above.
  d.WaitUntil("her phone up in his hand", 5s, [&] {
    Object* phone = d.Find("Iphone7Big");
    return phone && phone->transform().position().y > -0.01f;
  });
  // Even turns press Yes and odd ones No, so an `advice` of 2 tries Yes, then No; 0 goes straight
  // to the lock.
  for (int i = 0; i < advice; ++i) {
    d.Tap(i % 2 ? "Iphone7Big/PhoneCallPage/NoButton" : "Iphone7Big/PhoneCallPage/YesButton");
    // His line has to be seen before the wait for silence below, which would otherwise pass at
    // once if the dialog had not come up yet.
    TalkUntil(d, "his own thought", 20s, [&] {
      return Saying(d).find("这是她的电话") != std::string::npos ||
             Saying(d).find("It's her phone") != std::string::npos;
    });
    d.Shot("level3-redo-advice");
    TalkUntil(d, "the advice heard out", 20s, [&] { return Saying(d).empty(); });
  }
  d.Tap("Iphone7Big/HiddenButton");
  d.WaitUntil("the morning's title in the dark", 8s,
              [&] { return ShownFully(d, "Ending/EndTitle"); });
  d.Shot("level3-redo-title");
}

namespace {
// The dinner is launched afresh for each answer, since either one leaves the scene.
void DinnerAlone(Driver& d) {
  d.LaunchInScene("level3-Dinner");
  PlayLevel3_Dinner(d, true);
  TalkUntilScene(d, "level3-Redo", 10s);
  d.LaunchInScene("level3-Dinner");
  PlayLevel3_Dinner(d, false);
  TalkUntilScene(d, "Ending", 10s);
  PlayLevel3_Ending(d);
  TalkUntilScene(d, "Title", 10s);
}
void RedoAlone(Driver& d) {
  d.LaunchInScene("level3-Redo");
  PlayLevel3_Redo(d, 2);
  d.WaitForScene("Title", 15s);
  // Flag 1 is the true end that the song saves; this way out sets flag 0 and must leave 1 unset.
  ExpectSome(d, "Chapter3_EndingData", {0}, {1});
  ExpectSome(d, "Chapter3_Album", {8, 9}, {});
}
const RouteRegistration kDinner{"chapter3-dinner", DinnerAlone};
const RouteRegistration kRedo{"chapter3-redo-scene", RedoAlone};
}  // namespace

}  // namespace sg
