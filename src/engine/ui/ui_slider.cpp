/*
 * Turns the pointer's place along the track into a value from 0 to 1 and shows that value through
 * anchors. Pointer input goes by FollowPointer to SetValue, which clamps, moves the fill and knob,
 * and then notifies.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace sg {

void UISlider::Describe(Schema<UISlider>& s) {
  s.Field("value", &UISlider::value);
  s.Field("interactable", &UISlider::interactable);
  s.Field("fillRect", &UISlider::fillRect);
  s.Field("handleRect", &UISlider::handleRect);
  s.Field("onValueChanged", &UISlider::onValueChanged);
  s.Operation("SetValue", &UISlider::SetValue);
  s.Operation("SetValueWithoutNotify", &UISlider::SetValueWithoutNotify);
}

bool UISlider::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(object());
}

void UISlider::SetValueWithoutNotify(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void UISlider::SetValue(float v) {
  float old = value;
  SetValueWithoutNotify(v);
  // Compared after clamping: at 1, SetValue(1.5) changes nothing and tells nobody.
  if (value != old) onValueChanged.Invoke(object(), Value(double(value)));
}

void UISlider::OnPointerDown(const UIPointer& p) {
  // The press decides for the whole drag: one begun while the slider was not interactable stays
  // ignored even if it becomes so midway.
  dragging_ = IsInteractable();
  if (dragging_) FollowPointer(p.position);
}

void UISlider::OnPointerDrag(const UIPointer& p) {
  if (dragging_ && IsInteractable()) FollowPointer(p.position);
}

void UISlider::FollowPointer(glm::vec2 screen) {
  ScreenRect r = PlaceUI(object()).rect;
  if (r.size.x <= 0) return;
  // On a track from 100 that is 400 wide, a pointer at 300 gives 0.5; past the ends SetValue
  // clamps.
  SetValue((screen.x - r.min.x) / r.size.x);
}

void UISlider::UpdateVisuals() {
  // Only the horizontal anchors move, so the offsets and sizes set on the fill and knob are kept.
  if (UIRect* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = value;
  }
  if (UIRect* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = value;
}

}  // namespace sg
