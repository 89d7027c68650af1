/*
 * Integrates a bubble's velocity by hand each frame once SetStart has launched it, and ends it
 * with a one-second fade that calls Killself by its registered name.
 */
#include "levels/chapter1/level07_talk_bubble.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/application.h"

namespace sg {

void TalkBubbleController::Describe(Schema<TalkBubbleController>& s) {
  using T = TalkBubbleController;
  s.Field("gravity", &T::gravity);
  s.Field("maxSpeed", &T::maxSpeed);
  s.Field("Xdrag", &T::Xdrag);
  s.Field("StartDisappearY", &T::StartDisappearY);
  s.Operation("SetStart", &T::SetStart);
  s.Operation("Disappear", &T::Disappear);
  s.Operation("Killself", &T::Killself);
}

void TalkBubbleController::SetStart(float x, float y, float scale) {
  velocity = {x, y};
  IsStarted = true;
  ScaleTo(object(), {scale, scale, 1}, {.time = 1s});
}

void TalkBubbleController::Update() {
  if (!IsStarted) return;
  auto t = float(Application::Current().clock().deltaTime);
  float brake = Xdrag * t;
  // When less speed is left than one frame's braking, x snaps to 0 instead of swinging past it.
  // Thrown at 3 with a drag of 5, a bubble stops after 0.6 s, about 0.9 units away.
  velocity.x = std::abs(velocity.x) <= brake ? 0 : velocity.x - std::copysign(brake, velocity.x);
  velocity.y = std::min(velocity.y + gravity * t, maxSpeed);
  if (transform().position().y > StartDisappearY) Disappear();
  transform().Translate({velocity * t, 0}, true);
}

void TalkBubbleController::Disappear() {
  // Update asks again every frame above StartDisappearY, and the level may ask too; only the first
  // call starts a fade.
  if (IsDisAppearing) return;
  IsDisAppearing = true;
  ColorTo(object(), {1, 1, 1, 0}, {.time = 1s, .onComplete = "Killself"});
}

void TalkBubbleController::Killself() { Application::Current().Destroy(object()); }

}  // namespace sg
