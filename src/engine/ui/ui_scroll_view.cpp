/*
 * Scrolls a list by writing the content's own anchoredPosition.y, so no second copy of the offset
 * can fall out of step. Drags, the wheel, the glide and the normalised position all pass through
 * SetOffset, which keeps the offset within the list and stops the glide at an end. A drag measures
 * its speed as it goes, its end hands that speed to velocity_, and LateUpdate spends it.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"

namespace sg {

void UIScrollView::Describe(Schema<UIScrollView>& s) {
  s.Field("content", &UIScrollView::content);
  s.Field("inertia", &UIScrollView::inertia);
  s.Field("decelerationRate", &UIScrollView::decelerationRate);
  s.Field("wheelStep", &UIScrollView::wheelStep);
  s.Operation("SetVerticalNormalizedPosition", &UIScrollView::SetVerticalNormalizedPosition);
  s.Operation("ScrollToBottom", &UIScrollView::ScrollToBottom);
}

float UIScrollView::offset() const { return content ? content->anchoredPosition.y : 0; }

float UIScrollView::maxOffset() const {
  if (!content) return 0;
  if (Canvas* c = object().GetInParent<Canvas>()) c->Layout();  // the content's size is its list's
  UIPlacement window = PlaceUI(object());
  UIPlacement inside = PlaceUI(content->object());
  if (window.scale <= 0) return 0;
  // Both sizes are screen pixels, so the scale turns the difference into reference pixels: content
  // of 1200 in a window of 800 at scale 2 can scroll 200. Content shorter than its window gives 0.
  return std::max(0.0f, (inside.rect.size.y - window.rect.size.y) / window.scale);
}

float UIScrollView::verticalNormalizedPosition() const {
  float m = maxOffset();
  return m > 0 ? 1 - offset() / m : 1;
}

void UIScrollView::SetVerticalNormalizedPosition(float p) {
  // A glide still running would carry the list away from the place asked for.
  velocity_ = 0;
  SetOffset((1 - std::clamp(p, 0.0f, 1.0f)) * maxOffset());
}

void UIScrollView::SetOffset(float y) {
  if (!content) return;
  float clamped = std::clamp(y, 0.0f, maxOffset());
  if (clamped != y) velocity_ = 0;  // at an end it stops
  content->anchoredPosition.y = clamped;
}

void UIScrollView::OnBeginScroll(const UIPointer&) {
  dragging_ = true;
  velocity_ = 0;
  dragSpeed_ = 0;
}

void UIScrollView::OnScroll(const UIPointer& p) {
  float scale = PlaceUI(object()).scale;
  if (scale <= 0) return;
  float dy = p.delta.y / scale;  // a finger moving up pulls the list up: further down it
  SetOffset(offset() + dy);
  double dt = Application::Current().clock().unscaledDeltaTime;
  // Each frame counts half and the past the other half: two frames at 1000 after a start from 0
  // give 500, then 750.
  if (dt > 0) dragSpeed_ = float(dy / dt) * 0.5f + dragSpeed_ * 0.5f;  // smoothed over frames
}

void UIScrollView::OnEndScroll(const UIPointer&) {
  dragging_ = false;
  velocity_ = inertia ? dragSpeed_ : 0;
}

void UIScrollView::LateUpdate() {
  Application& app = Application::Current();
  const Input& input = app.input();
  if (!dragging_ && input.wheel() != 0 && input.hovering() &&
      PlaceUI(object()).rect.Contains(input.hoverPosition())) {
    velocity_ = 0;
    // A positive wheel goes towards the top: from 200, one step of 80 leads to 120.
    SetOffset(offset() - input.wheel() * wheelStep);
  }
  if (dragging_ || velocity_ == 0) {
    SetOffset(offset());  // the content may have shrunk
    return;
  }
  float dt = float(app.clock().unscaledDeltaTime);
  SetOffset(offset() + velocity_ * dt);
  // The power of dt makes the slowing independent of the frame rate: two frames of half a second
  // leave the same share as one of a second.
  velocity_ *= std::pow(decelerationRate, dt);
  // Decay alone only nears zero, so below one pixel a second the glide is ended.
  if (std::abs(velocity_) < 1) velocity_ = 0;
}

}  // namespace sg
