// What chapter 4's route steps share.
#include "chapter4_play.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace sg {

float AlphaOf(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  CanvasGroup* group = o ? o->Get<CanvasGroup>() : nullptr;
  return group ? group->alpha : -1;
}

void AwaitTurnOffer(Driver& d, const std::string& button, Seconds limit) {
  // A phone that feels a tilt shows no button; its player has waited long enough by then.
  for (Seconds waited{0}; waited < limit && !d.Visible(button); waited += 0.1s) d.Wait(0.1s);
}

void TurnToLook(Driver& d, const std::string& button, glm::vec3 rate, Seconds time) {
  if (d.Visible(button)) {
    d.Tap(button);
    return;
  }
  d.Tilt(rate, time);
}

}  // namespace sg
