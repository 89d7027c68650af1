// The call, as a player answers it: the phone rings in the dark flat, a touch on it brings the
// news, the run down the corridors, the white at the ward's doors, and his father's three lines
// at the bedside. The development route starts in the scene and plays it to the black before the
// chapter's photograph.
#include <string>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "save_checks.h"

namespace sg {

namespace {

float RigDepth(Driver& d) {
  Object* rig = d.Find("CameraRig");
  return rig ? rig->transform().position().z : 0;
}

}  // namespace

void PlayChapter4HospitalCall(Driver& d) {
  glm::ivec2 screen = d.app().host().ScreenSize();
  d.Expect(screen.y > screen.x, "the call stands in portrait");
  d.WaitUntil("the black lifted on the flat", 3s,
              [&] { return AlphaOf(d, "Covers/AllBlack") == 0; });
  d.Shot("chapter4-call-title");
  d.WaitUntil("the title card gone", 4s, [&] { return AlphaOf(d, "Canvas/TextUI") == 0; });
  // The options open over the ringing phone and close again; the phone rings on.
  d.Tap("Chapter4Options/OptionButton");
  d.Expect(d.Visible("Chapter4Options/OptionUi"), "the options open");
  d.Wait(0.5s);
  d.Tap("Chapter4Options/OptionUi/Card/Button_CloseOptionUI");
  d.Expect(!d.Visible("Chapter4Options/OptionUi"), "the options closed");
  d.Wait(0.5s);  // touching the phone is allowed five seconds in
  d.Shot("chapter4-call-ringing");
  d.Tap("Set/phone");
  d.WaitUntil("the call's words", 1s, [&] { return AlphaOf(d, "Canvas/PhoneBubble") == 1; });
  d.Wait(0.6s);
  d.Shot("chapter4-call-news");
  d.WaitUntil("the run begins", 6s, [&] { return RigDepth(d) > 0; });
  d.Wait(1.5s);
  d.Shot("chapter4-call-stairs");
  d.Wait(4.5s);
  d.Shot("chapter4-call-corridor");
  d.WaitUntil("the white at the ward's doors", 6s,
              [&] { return AlphaOf(d, "Covers/AllWhite") == 1; });
  d.WaitUntil("the ward", 4s, [&] { return d.Visible("Set/Ward") && !d.Visible("Set/Flat"); });
  d.WaitUntil("his father speaks", 4s, [&] { return AlphaOf(d, "Canvas/DadBubble") == 1; });
  d.Tilt({0.4f, -0.6f, 0}, 1s);  // the camera sways a little at the bedside
  d.Shot("chapter4-call-ward");
  d.WaitUntil("his father's last line, then the black", 14s,
              [&] { return AlphaOf(d, "Covers/AllBlack") == 1; });
  d.Expect(d.scene() == "level4-6", "the black before the chapter's photograph");
  ExpectSavedIntAtLeast(d, "Chapter4_MaxLevel", 6);
}

namespace {

void Chapter4Level6(Driver& d) {
  d.LaunchInScene("level4-6");
  PlayChapter4HospitalCall(d);
}
const RouteRegistration kChapter4Level6{"chapter4-level6", Chapter4Level6};

}  // namespace
}  // namespace sg
