/*
 * Sets a colour at once or starts a tween and returns without waiting, so a caller that needs the
 * fade finished has to wait out the seconds itself.
 */
#include "levels/common/colour_fade.h"

#include "engine/animation/tween.h"

namespace sg {

void FadeColour(Object* object, glm::vec4 colour, float seconds) {
  if (object) ColorTo(*object, colour, {.time = Seconds(seconds), .ease = Ease::Linear});
}

void ClearColour(Object* object) {
  if (object) SetColor(*object, {1, 1, 1, 0});
}

void FadeInColour(Object* object, float seconds) {
  if (object) ColorTo(*object, {1, 1, 1, 1}, {.time = Seconds(seconds)});
}

void FadeOutColour(Object* object, float seconds) {
  if (object) ColorTo(*object, {1, 1, 1, 0}, {.time = Seconds(seconds)});
}

}  // namespace sg
