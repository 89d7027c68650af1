/*
 * Eases a touchable object between two sizes and turns a press on it into an event. The pointer
 * handlers only choose the target size; Update moves the real scale there frame by frame, from the
 * sizes Start measured.
 */
#include "levels/common/clickable_item.h"

#include "core/event_hub.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

glm::vec3 clickable::MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
  glm::vec3 d = to - from;
  float length = glm::length(d);
  if (length <= maxStep || length == 0) return to;
  return from + d / length * maxStep;
}

bool clickable::FirstTouchOnScene() {
  const Touch* touch = app().input().touch(0);
  return touch && UIRaycastAll(touch->position).empty();
}

void Level3ClickableItem::Describe(Schema<Level3ClickableItem>& s) {
  using C = Level3ClickableItem;
  s.Field("IsScale", &C::IsScale);
  s.Field("ScaleFactor", &C::ScaleFactor);
  s.Field("IsCanClick", &C::IsCanClick);
  s.Field("ScaleTime", &C::ScaleTime);
}

void Level3ClickableItem::Start() {
  OriginalScale = TargetScale = transform().localScale();
  BigScale = ScaleFactor * OriginalScale;
  // Measured as the length of the whole difference, as MoveTowards does: from 1 to 1.01 on three
  // axes is about 0.0173, over 0.2 s about 0.087 per second.
  ScaleSpeed = ScaleTime > 0 ? glm::length(BigScale - OriginalScale) / ScaleTime : 0;
}

void Level3ClickableItem::Update() {
  if (!IsScale) TargetScale = OriginalScale;
  // A zero time means at once.
  float step = ScaleTime > 0 ? ScaleSpeed * float(app().clock().deltaTime) : 1e9f;
  transform().SetLocalScale(clickable::MoveTowards(transform().localScale(), TargetScale, step));
}

void Level3ClickableItem::OnMouseOver() {
  IsMouseOn = true;
  TargetScale = BigScale;
}

void Level3ClickableItem::OnMouseExit() {
  IsMouseOn = false;
  TargetScale = OriginalScale;
}

void Level3ClickableItem::OnMouseDown() {
  // Not the pause flag: the open options panel covers the screen and takes the touch itself.
  if (!clickable::FirstTouchOnScene() || !IsCanClick) return;
  MyEventManager::TriggerEvent(object().name());
  // TargetScale is left alone, so under a pointer that still rests here Update grows the object
  // again.
  transform().SetLocalScale(OriginalScale);
}

}  // namespace sg
