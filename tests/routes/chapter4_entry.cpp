// The way into chapter 4: one card on a phone that feels a tilt, two on one that does not. The
// development route plays both: first a phone without a gyroscope started in the entry screen,
// then a phone that has one, from the title's theatre.
#include <string>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "title_steps.h"

namespace sg {

namespace {

void ReadAndPress(Driver& d, const std::string& card) {
  d.WaitForObject(card + "/Button", 2s);
  d.Wait(1.5s);
  d.Shot("chapter4-entry-" + card.substr(card.rfind('/') + 1));
  d.Tap(card + "/Button");
}

}  // namespace

void PlayChapter4Entry(Driver& d, bool gyro) {
  glm::ivec2 screen = d.app().host().ScreenSize();
  d.Expect(screen.y > screen.x, "the entry screen stands in portrait");
  ReadAndPress(d, "Canvas/Card1");
  std::string last = "Canvas/Card1";
  if (!gyro) {
    d.Expect(!d.Visible("Canvas/Card1"), "the first card put away");
    ReadAndPress(d, "Canvas/Card2");
    last = "Canvas/Card2";
  }
  d.Wait(1s);
  d.Expect(AlphaOf(d, last) < 0.6f && AlphaOf(d, last) > 0.4f, "the card fading out");
  d.Tap(last + "/Button");  // a second press while it fades does nothing
  d.WaitUntil("the card faded out", 2s, [&] { return AlphaOf(d, last) == 0; });
  d.Expect(d.scene() == "Chapter4_First", "a moment on the empty room before the next scene");
  d.Shot(gyro ? "chapter4-entry-left-gyro" : "chapter4-entry-left-buttons");
}

namespace {

void Chapter4Entry(Driver& d) {
  d.LaunchInScene("Chapter4_First");
  PlayChapter4Entry(d, false);
  ToTitle(d);
  d.Tilt({0, 0, 0}, 0.1s);  // the phone moved a little: it has a gyroscope
  EnterFromTitle(d, "Canvas/Theatre", "Chapter4_First");
  PlayChapter4Entry(d, true);
}
const RouteRegistration kChapter4Entry{"chapter4-entry", Chapter4Entry};

}  // namespace
}  // namespace sg
