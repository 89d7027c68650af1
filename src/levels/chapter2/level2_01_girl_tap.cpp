/*
 * Handles her hover swell, her single tap and her change of pose. Update eases the scale each
 * frame, while OnMouseDown only latches IsAlreadyTriggered, which the level polls. Poses change
 * through GotoState, which a routine can await, or SetState, which starts it and returns.
 */
#include "levels/chapter2/level2_01_girl_tap.h"

#include "core/game_controller.h"
#include "levels/chapter2/pose_sprites.h"

namespace sg {

using G21 = GirlController_21;

void GirlController_21::Describe(Schema<GirlController_21>& s) {
  s.Field("IsCanClicked", &G21::IsCanClicked);
  s.Field("girl_faceradio", &G21::girl_faceradio);
  s.Field("girl_faceboy", &G21::girl_faceboy);
  s.Field("Scale_MouseOn", &G21::Scale_MouseOn);
  s.Field("ScaleSpeed", &G21::ScaleSpeed);
  s.Check([](const G21& g, const Value& at, Resolver& r) {
    if (!g.girl_faceradio) r.Fail(at, "girl_faceradio is missing: that pose has no drawing");
    if (!g.girl_faceboy) r.Fail(at, "girl_faceboy is missing: that pose has no drawing");
  });
}

void GirlController_21::Start() { girl_sprites = {girl_faceboy, girl_faceradio}; }

void GirlController_21::ScaleHandle() {
  if (GameController::instance().IsGamePaused) return;
  // She swells only while a tap would count; otherwise the target is the plain size of 1.
  glm::vec3 target =
      IsMouseOn && IsCanClicked && !IsAlreadyTriggered ? Scale_MouseOn : glm::vec3(1);
  glm::vec3 at = transform().localScale();
  glm::vec3 to = target - at;
  float step = ScaleSpeed * float(Application::Current().clock().deltaTime);
  float left = glm::length(to);
  // The first test also covers left = 0, which would otherwise divide by zero. From 1 to 1.02 in x
  // and y is about 0.028, so at speed 0.5 it takes roughly 0.06 seconds.
  transform().SetLocalScale(left <= step ? target : at + to / left * step);
}

// Counted whether or not the options panel is open.
void GirlController_21::OnMouseDown() {
  if (!IsCanClicked || IsAlreadyTriggered) return;
  // A jump to 1.01, from which ScaleHandle eases her to 1 now that the tap is taken.
  transform().SetLocalScale({1.01f, 1.01f, 1});
  IsAlreadyTriggered = true;
}

Ref<Object> GirlController_21::GetStateObj(GirlState s) const {
  return s == GirlState::watchboy ? girl_faceboy : girl_faceradio;
}

void GirlController_21::SetState(GirlState newstate, float changetime) {
  StartRoutine(GotoState(newstate, changetime));
}

Routine GirlController_21::GotoState(GirlState newstate, float changetime) {
  return FadeToPose(*this, girl_sprites, newstate, changetime);
}

}  // namespace sg
