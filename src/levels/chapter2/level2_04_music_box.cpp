/*
 * Plays the music box's animations by key, swings its needle and turns the box under a dragging
 * finger. A key starts an animator state or, for "Move", switches the animator off and starts
 * MoveNeedle, which asks NeedleSwing in each frame first for a tick and then for a turn. Clearing
 * IsMovingNeedle ends that routine, while IsCanRotate and IsMouseOn together gate the drag.
 */
#include "levels/chapter2/level2_04_music_box.h"

#include <algorithm>
#include <cmath>

#include "core/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace sg {

using J = JiePaiQiController;

void JiePaiQiController::Describe(Schema<JiePaiQiController>& s) {
  s.Field("Rotatepivot", &J::Rotatepivot);
  s.Field("Needle", &J::Needle);
  s.Operation("PlayAnimeHandle", &J::PlayAnimeHandle);
  s.Operation("PointerMoveHandle", &J::PointerMoveHandle);
  s.Operation("StopMovingNeedle", &J::StopMovingNeedle);
  s.Operation("PlaySpringSE", &J::PlaySpringSE);
}

void JiePaiQiController::Start() { anime = Ref<Animator>(object().Get<Animator>()); }

void JiePaiQiController::PlayAnimeHandle(std::string key) {
  if (key == "Move") {
    PointerMoveHandle();
    return;
  }
  const char* state = key == "OpenCase"  ? "MusicBox_OpenCover"
                      : key == "FaTiao"  ? "MusicBox_SpringRotate"
                      : key == "ZuZhiFa" ? "MusicBox_TakeOffLock"
                                         : nullptr;
  if (state && anime) anime->Play(state);
}

// The animator would hold the needle where its last state left it.
void JiePaiQiController::PointerMoveHandle() {
  if (anime) anime->SetEnabled(false);
  IsMovingNeedle = true;
  StartRoutine(MoveNeedle());
}

void JiePaiQiController::PlaySpringSE() {
  MySEController::instance().PlaySE(AudioKey::Level24_FaTiao);
}

bool NeedleSwing::Tick() {
  if (!started) {
    started = true;
    return false;
  }
  // Only the change from outside the band to inside it ticks: positions 2.5, 1.2 and -0.3 in turn
  // give one tick, at 1.2.
  bool inBand = std::abs(pos) < kTickBand;
  bool tick = inBand && !inBandLast;
  inBandLast = inBand;
  return tick;
}

float NeedleSwing::Turn(float dt) {
  // In the middle k is 1 and the speed 90; at 22.5° out k is 0.5, which would give 45, so the
  // floor of 60 takes over. Past an end k is negative, and the floor still drives the needle back.
  float k = (kMaxPos - std::abs(pos)) / kMaxPos;
  float step = std::max(k * kMaxSpeed, kMinSpeed) * dt;
  float turn = movingLeft ? -step : step;
  pos += turn;
  // Each direction tests only its own end, so a needle still beyond it after a shorter step keeps
  // heading back instead of flipping again.
  if (movingLeft ? pos < -kMaxPos : pos > kMaxPos) movingLeft = !movingLeft;
  return turn;
}

// Each swing starts from the middle, going left.
Routine JiePaiQiController::MoveNeedle() {
  swing_ = {};
  for (;;) {
    if (swing_.Tick()) MySEController::instance().PlaySE(AudioKey::Level24_JiePaiQi);
    if (!IsMovingNeedle) co_return;
    float turn = swing_.Turn(float(app().clock().deltaTime));
    if (Needle && Rotatepivot) {
      const Transform& pin = Rotatepivot->transform();
      Needle->transform().RotateAround(pin.position(), pin.forward(), turn);
    }
    co_await EndOfFrame();
  }
}

void RotateByMouse::Describe(Schema<RotateByMouse>& s) {
  s.Field("RotateTarget", &RotateByMouse::RotateTarget);
  s.Field("RotateSpeed", &RotateByMouse::RotateSpeed);
  s.Field("IsCanRotate", &RotateByMouse::IsCanRotate);
  s.Operation("ActiveRotate", &RotateByMouse::ActiveRotate);
}

void RotateByMouse::ActiveRotate(bool state) {
  IsCanRotate = state;
  // A finger still down when turning is allowed again does not resume the old drag; it has to
  // press anew.
  if (!state) IsMouseOn = false;
}

void RotateByMouse::OnMouseDown() {
  if (IsCanRotate) IsMouseOn = true;
}

// The box turns about the world's axes: a sideways drag spins it, an upward one tips it back.
void RotateByMouse::Update() {
  const Input& input = app().input();
  if (input.touchCount() == 0) {
    IsMouseOn = false;
    return;
  }
  // A second finger only pauses the drag: IsMouseOn stays set, and the turning goes on once a
  // single touch is left.
  if (!IsMouseOn || !IsCanRotate || input.touchCount() != 1) return;
  const Touch& t = *input.touch(0);
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
    IsMouseOn = false;
    return;
  }
  if (RotateTarget)
    RotateTarget->transform().Rotate(
        {t.deltaPosition.y * RotateSpeed, -t.deltaPosition.x * RotateSpeed, 0}, true);
}

}  // namespace sg
