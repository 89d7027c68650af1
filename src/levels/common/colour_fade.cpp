#include "levels/common/colour_fade.h"

#include "engine/animation/tween.h"

namespace sg {

void FadeColour(Object* object, glm::vec4 colour, float seconds) {
  if (object) ColorTo(*object, colour, {.time = Seconds(seconds), .ease = Ease::Linear});
}

}  // namespace sg
