/*
 * Moves a thought's scale toward its target every frame and turns an accepted click into an event.
 * Awake looks up the child objects of hidden points, and the per-frame scaling then switches those
 * children to match the flags set on the point from outside.
 */
#include "levels/chapter1/level06_common_point.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/scene/application.h"

namespace sg {

void CommonPointController::Describe(Schema<CommonPointController>& s) {
  using C = CommonPointController;
  s.Field("IsHiddenPoint", &C::IsHiddenPoint);
  s.Field("IsCanClicked", &C::IsCanClicked);
  s.Field("Scale_MouseOn", &C::Scale_MouseOn);
  s.Field("ScaleSpeed", &C::ScaleSpeed);
}

void CommonPointController::Awake() {
  if (!IsHiddenPoint) return;
  cloud = Ref<Object>(object().Find("cloud"));
  content_idle = Ref<Object>(object().Find("content_idle"));
  content_clicked = Ref<Object>(object().Find("content_clicked"));
}

void CommonPointController::OnMouseDown() {
  if (!GameController::instance().IsPlayerCanClick || !IsCanClicked) return;
  transform().SetLocalScale({1.01f, 1.01f, 1});  // a small press before it grows back
  MyEventManager::TriggerEvent(object().name(), object().name());
}

void CommonPointController::ScaleHandle() {
  if (GameController::instance().IsGamePaused) return;
  bool lit = !IsAlreadyTriggered && IsCanClicked && (IsSelected || IsMouseOn);
  glm::vec3 target = lit ? Scale_MouseOn : glm::vec3(1);
  if (IsHiddenPoint) ShowChildren();
  glm::vec3 now = transform().localScale();
  glm::vec3 step = target - now;
  // The change is capped at ScaleSpeed per second: growing from 1 to 1.05 on x and y is a distance
  // of about 0.07, so roughly 0.14 s at the default 0.5. With nothing left to cover, the target is
  // taken directly and nothing divides by zero.
  float most = ScaleSpeed * float(Application::Current().clock().deltaTime);
  float length = glm::length(step);
  transform().SetLocalScale(length <= most ? target : now + step * (most / length));
}

// Exactly one of the three states holds at a time, and matched wins over selected.
void CommonPointController::ShowChildren() {
  auto show = [](Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
  };
  show(content_clicked, IsAlreadyTriggered);
  show(content_idle, !IsAlreadyTriggered && IsSelected);
  show(cloud, !IsAlreadyTriggered && !IsSelected);
}

}  // namespace sg
