/*
 * Small components that work against the player in the break-up, joined to the rest by named
 * events and by flags on the level controller. A lone touch that begins on "OptionButton0" becomes
 * "TouchOption", and letting go of the held heart raises "CameraShake", which the camera's
 * component turns into an animator trigger. The level controller reads the heart's home through
 * the same canvas position helpers that the drag uses.
 */
#include "levels/chapter2/level2_10_resisting_parts.h"

#include "core/event_hub.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "levels/chapter2/level2_10_split_flat.h"

namespace sg {

glm::vec3 CanvasLocalPosition(const Object& o) {
  if (const UIRect* r = o.Get<UIRect>()) return {r->anchoredPosition, 0};
  return o.transform().localPosition();
}

// With a rectangle only x and y are written and z is dropped; the reader gives z as 0 to match.
void SetCanvasLocalPosition(Object& o, glm::vec3 p) {
  if (UIRect* r = o.Get<UIRect>())
    r->anchoredPosition = glm::vec2(p);
  else
    o.transform().SetLocalPosition(p);
}

void DetectTouchOnButton::Update() {
  const Input& in = Application::Current().input();
  if (in.touchCount() != 1 || in.touch(0)->phase != TouchPhase::Began) return;
  // Every graphic under the finger, the refusing button's included: it is only switched off.
  for (UIGraphic* hit : UIRaycastAll(in.touch(0)->position))
    if (hit->object().name() == "OptionButton0") MyEventManager::TriggerEvent("TouchOption");
}

void FakeMenu::Describe(Schema<FakeMenu>& s) {
  s.Field("IsDetectMouse", &FakeMenu::IsDetectMouse);
  s.Operation("StartDetectMouse", &FakeMenu::StartDetectMouse);
  s.Operation("KillSelf", &FakeMenu::KillSelf);
  s.Check([](const FakeMenu& f, const Value& at, Resolver& r) {
    if (!f.object().Get<Animator>()) r.Fail(at, "a fake answer needs an animator to fade with");
  });
}

void FakeMenu::KillSelf() { Application::Current().Destroy(object()); }

void FakeMenu::Fade() {
  if (!IsDetectMouse) return;
  if (auto* anim = object().Get<Animator>()) anim->SetBool("IsFade", true);
}

void HeartDraw210::Describe(Schema<HeartDraw210>& s) {
  s.Field("levelControl", &HeartDraw210::levelControl);
  s.Check([](const HeartDraw210& h, const Value& at, Resolver& r) {
    if (!h.levelControl)
      r.Fail(at, "levelControl is missing: the heart cannot ask whether it may move");
  });
}

void HeartDraw210::Grab() {
  log::Info("HeartClicked");
  // Permission is asked only at the press; while the finger moves, Update goes by IsMouseOn alone.
  if (levelControl && levelControl->IsCanDragHeart) IsMouseOn = true;
}

void HeartDraw210::Update() {
  const Input& in = Application::Current().input();
  if (in.touchCount() == 0) {
    if (IsMouseOn) {
      MyEventManager::TriggerEvent("CameraShake");
      // Cleared so that one release gives one shake, not one on each frame without a finger.
      IsMouseOn = false;
    }
    return;
  }
  const Touch& first = *in.touch(0);
  if (!IsMouseOn || first.phase != TouchPhase::Moved) return;
  glm::vec3 at = CanvasLocalPosition(object());
  // The move is added to where the heart stands now, so a drift applied between frames is kept. A
  // finger that moves 40 pixels shifts the heart by 20.
  SetCanvasLocalPosition(object(), at + glm::vec3(first.deltaPosition * 0.5f, 0));
}

void CameraShake::Describe(Schema<CameraShake>& s) {
  s.Field("anime", &CameraShake::anime);
  s.Check([](const CameraShake& c, const Value& at, Resolver& r) {
    if (!c.object().Get<Animator>()) r.Fail(at, "the shaking camera needs an animator beside it");
  });
}

void CameraShake::Start() {
  MyEventManager::StartListening("CameraShake", Listen(this, &CameraShake::Shake));
}

void CameraShake::Shake() {
  if (auto* anim = object().Get<Animator>()) anim->SetTrigger("shake");
}

}  // namespace sg
