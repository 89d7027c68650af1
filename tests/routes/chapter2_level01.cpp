// Level 2-1 as a player plays it: the win taps her once the talk has settled, then drags him
// along the sofa to her; the loss answers the menu and leaves him with the match.
#include <glm/glm.hpp>

#include "chapter2_play.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {

// From his seat to a little past her side, as the player sees it.
glm::vec2 SofaToHer(Driver& d) {
  Object* boy = d.Find("Flat/Boy");
  Object* side = d.Find("Flat/HerSide");
  Camera* cam = Camera::main();
  d.Expect(boy && side && cam, "his figure, her side of the sofa and a camera");
  glm::vec2 from(cam->WorldToScreenPoint(boy->transform().position()));
  glm::vec2 to(cam->WorldToScreenPoint(side->transform().position()));
  return to - from + glm::vec2(0.05f * (to.x - from.x), 0);
}

}  // namespace

void PlayLevel2_1(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-1-opening");
  // The talk hints at turning round; with nothing left to read, the player taps her.
  TalkUntil(
      d, "the answers after her hello", 60s, [&] { return d.Visible("MenuDialog/Answer1"); },
      [&] { d.Tap("Flat/Girl"); });
  d.Wait(0.3s);
  d.Shot("level2-1-answers");
  if (win) {
    d.DragBy("Flat/Boy", SofaToHer(d) * 0.5f, 0.8s);
    d.Shot("level2-1-halfway");
    d.DragBy("Flat/Boy", SofaToHer(d), 1.2s);
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers gone once he is by her");
    d.WaitUntil("him sitting by her", 10s, [&] { return ShownFully(d, "Flat/Boy/Art/FaceRadio"); });
    d.WaitUntil("her turning to him", 10s, [&] { return ShownFully(d, "Flat/Girl/Art/FaceBoy"); });
    d.Shot("level2-1-together");
    UntilTheLastLine(d, "her shifting closer", "谁也没去看", "Neither of them checks");
    d.Shot("level2-1-success");
  } else {
    d.Tap("MenuDialog/Answer1");
    d.WaitUntil("him back on the match", 10s, [&] { return ShownFully(d, "Flat/Boy/Art/FaceTv"); });
    UntilTheLastLine(d, "the door shutting", "他没听清是谁", "doesn't catch who");
    d.Expect(!d.Visible("Flat/Girl") || GetColor(*d.Find("Flat/Girl/Art/FaceRadio")).a < 0.05f,
             "her gone out");
    d.Shot("level2-1-failure");
  }
}

namespace {
void Level2_1Alone(Driver& d) {
  d.LaunchInScene("Level2-1");
  PlayLevel2_1(d, true);
  d.Expect(d.SavedString("Chapter2_Album").substr(0, 1) == "1", "chapter 2's first picture");
  d.LaunchInScene("Level2-1");
  PlayLevel2_1(d, false);
}
const RouteRegistration kLevel2_1{"chapter2-level1", Level2_1Alone};
}  // namespace

}  // namespace sg
