/*
 * Scales a touchable drawing and reports touches on it as named events. The pointer handlers and
 * SetCanClick only choose TargetScale, and Update moves the real scale towards it; a touch alone
 * sets the scale directly. Awake must measure the resting size before any of this.
 */
#include "levels/chapter2/item_click_trigger.h"

#include <cmath>

#include "core/event_hub.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/application.h"
#include "levels/common/clickable_item.h"

namespace sg {

BoxCollider2D* ItemClickTrigger::collider() const { return object().Get<BoxCollider2D>(); }

void ItemClickTrigger::TakeRestScale() {
  float x = transform().localScale().x;
  TargetScale = OriginScale = mScale = x;
  scaleMouseOver = x * scaleMouseOverRate;
  scaleOnClick = x * scaleOnClickRate;
  // With x = 2 and the default rates and time, the hover size is 2.02 and the speed 0.02 / 0.3,
  // about 0.067 units a second.
  float far = SwellsOnHover() ? scaleMouseOver : scaleOnClick;
  scalespeed = scaletime > 0 ? std::abs(x - far) / scaletime : 0;
}

void ItemClickTrigger::Awake() { TakeRestScale(); }

void ItemClickTrigger::Update() { EaseScale(); }

void ItemClickTrigger::EaseScale() {
  float x = transform().localScale().x;
  // A zero time means at once.
  float step = scaletime > 0 ? scalespeed * float(app().clock().deltaTime) : 1e9f;
  // Within one step of the target it lands exactly there, so it cannot overshoot and tremble.
  mScale =
      std::abs(TargetScale - x) <= step ? TargetScale : x + std::copysign(step, TargetScale - x);
  transform().SetLocalScale({mScale, mScale, 1});
}

void ItemClickTrigger::SetCanClick(bool state) {
  IsCanClick = state;
  if (BoxCollider2D* box = collider()) box->SetEnabled(state);
  if (!state) TargetScale = OriginScale;
}

void ItemClickTrigger::OnMouseEnter() {
  if (IsCanClick && SwellsOnHover()) TargetScale = scaleMouseOver;
}

void ItemClickTrigger::OnMouseExit() {
  if (IsCanClick && SwellsOnHover()) TargetScale = OriginScale;
}

void ItemClickTrigger::OnMouseDown() {
  // Not the pause flag: the open options panel covers the screen and takes the touch itself.
  if (!clickable::FirstTouchOnScene() || !AcceptsTouch()) return;
  // TargetScale is left alone, so Update eases the item back out of the dip.
  transform().SetLocalScale({scaleOnClick, scaleOnClick, 1});
  MyEventManager::TriggerEvent(object().name(), object().name());
}

}  // namespace sg
