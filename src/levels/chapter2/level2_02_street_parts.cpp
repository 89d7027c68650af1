/*
 * Moves the street's figures and props a frame at a time, while the level's own routines decide
 * when each may act. The level steers the couple through SetWalking and opens or closes the heart
 * and the shop fronts with IsCanDrag and SetHideItemActive. The heart's position has two writers:
 * the finger's pull here and the level's drift towards the stall, so the place it ends up is the
 * sum of both. The pig works the other way, telling the level through an event that a waiting
 * routine may go on.
 */
#include "levels/chapter2/level2_02_street_parts.h"

#include <cmath>

#include "core/event_hub.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace sg {

void Person22::Describe(Schema<Person22>& s) {
  s.Field("Speed", &Person22::Speed);
  s.Operation("SetFood", &Person22::SetFood);
  s.Operation("SetBuyFood", &Person22::SetBuyFood);
  s.Operation("SetWaiting", &Person22::SetWaiting);
}

Animator* Person22::animator() const { return object().Get<Animator>(); }

void Person22::SetBool(const char* name, bool state) {
  if (Animator* a = animator()) a->SetBool(name, state);
}

void Person22::Update() {
  // The speed's sign says the way: a figure mirrored to face right does not turn its walk.
  transform().SetPosition(transform().position() +
                          glm::vec3(Speed * float(app().clock().deltaTime), 0, 0));
}

// Facing is given apart from the speed, so a figure can stand still and still turn, as
// SetWalking(0, false) does. The scale is overwritten, not multiplied, so any other size set on
// the object is lost.
void Person22::SetWalking(float newspeed, bool IsfaceLeft) {
  SetBool("IsWalking", newspeed != 0);
  Speed = newspeed;
  // Mirrored in x only: a flat depth would leave the figure's transform with no inverse.
  transform().SetLocalScale(IsfaceLeft ? glm::vec3(1, 1, 1) : glm::vec3(-1, 1, 1));
}

void Person22::SetFood(bool state) { SetBool("IsFood", state); }
void Person22::SetBuyFood(bool state) { SetBool("IsBuyingFood", state); }
void Person22::SetWaiting(bool state) { SetBool("IsWaiting", state); }

void HeartLevel22::Describe(Schema<HeartLevel22>& s) {
  s.Field("DragFactor", &HeartLevel22::DragFactor);
}

void HeartLevel22::Update() {
  if (!IsCanDrag) {
    IsDraging = false;
    return;
  }
  const Input& input = app().input();
  // With no finger there is no touch to read. A second finger pauses the pull but leaves IsDraging
  // as it was.
  if (input.touchCount() != 1) return;
  const Touch& touch = *input.touch(0);
  switch (touch.phase) {
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      IsDraging = false;
      break;
    case TouchPhase::Began:
      if (Camera* cam = Camera::main()) {
        glm::vec3 w = cam->ScreenToWorldPoint(glm::vec3(touch.position, 0));
        if (glm::distance(glm::vec3(w.x, w.y, 0), transform().position()) < kGrabRadius)
          IsDraging = true;
      }
      break;
    default:
      // Moving by the finger's change keeps the heart from jumping to the fingertip: at a
      // DragFactor of 0.01, 50 pixels shift it by 0.5.
      if (IsDraging)
        transform().SetPosition(transform().position() +
                                glm::vec3(touch.deltaPosition, 0) * DragFactor);
  }
}

void HidenItemController::Describe(Schema<HidenItemController>& s) {
  using H = HidenItemController;
  s.Field("scaleMouseOver", &H::scaleMouseOver);
  s.Field("scaletime", &H::scaletime);
  s.Operation("SetHideItemActive", &H::SetHideItemActive);
  s.Operation("MyMouseEnterHandler", &H::MyMouseEnterHandler);
  s.Operation("MyMouseExitHandler", &H::MyMouseExitHandler);
}

void HidenItemController::Start() {
  // The defaults give 0.01 / 0.3, about 0.033 of scale per second, so a full swell takes
  // scaletime.
  scalespeed = scaletime > 0 ? (scaleMouseOver - 1) / scaletime : 0;
}

void HidenItemController::Update() {
  float x = transform().localScale().x;
  // A zero time means at once.
  float step = scaletime > 0 ? std::abs(scalespeed) * float(app().clock().deltaTime) : 1e9f;
  // Landing on the target once it is within a step keeps the scale from swinging to and fro around
  // it.
  mScale =
      std::abs(targetScale - x) <= step ? targetScale : x + std::copysign(step, targetScale - x);
  transform().SetLocalScale({mScale, mScale, 1});
}

// Closing also sends the front back to its plain size, without relying on the pointer leaving it.
void HidenItemController::SetHideItemActive(bool state) {
  if (auto* box = object().Get<BoxCollider2D>()) box->SetEnabled(state);
  if (!state) targetScale = 1;
}

void PigAnimeController22::Describe(Schema<PigAnimeController22>& s) {
  s.Operation("AnimeDone", &PigAnimeController22::AnimeDone);
}

void PigAnimeController22::AnimeDone() { MyEventManager::TriggerEvent("AnimeDone"); }

}  // namespace sg
