/*
 * Resolves anchored rectangles to screen pixels. PlaceUI climbs from an object to the nearest
 * canvas, or to the whole screen when there is none, and PlaceUnder then places one level at a
 * time on the way back down, handing each level's scale to the next. Nothing is cached here, so
 * each call walks the chain again.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/ui/canvas.h"

namespace sg {

void UIRect::Describe(Schema<UIRect>& s) {
  s.Field("anchorMin", &UIRect::anchorMin);
  s.Field("anchorMax", &UIRect::anchorMax);
  s.Field("pivot", &UIRect::pivot);
  s.Field("anchoredPosition", &UIRect::anchoredPosition);
  s.Field("sizeDelta", &UIRect::sizeDelta);
  s.Operation("SetAnchoredPosition", &UIRect::SetAnchoredPosition);
}

void UIRect::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // Stretch(10, 0, 30, 0) gives a width delta of -40 and an x of -10. Under a parent 200 wide at
  // scale 1 the width is 160 around 90, so it runs from 10 to 170.
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

UIPlacement PlaceUnder(const UIPlacement& parent, const RectLayout& r, glm::vec2 localScale) {
  const ScreenRect& p = parent.rect;
  glm::vec2 lo = p.min + r.anchorMin * p.size, hi = p.min + r.anchorMax * p.size;
  glm::vec2 size = (hi - lo) + r.sizeDelta * parent.scale;
  glm::vec2 pivotAt = lo + (hi - lo) * r.pivot + r.anchoredPosition * parent.scale;
  size *= localScale;
  UIPlacement out;
  // The size stops at zero, so margins wider than the parent collapse the rectangle onto its pivot
  // instead of turning it inside out.
  out.rect.size = glm::max(size, glm::vec2(0));
  out.rect.min = pivotAt - out.rect.size * r.pivot;
  out.scale = parent.scale * localScale.y;
  return out;
}

UIPlacement PlaceUI(const Object& object) {
  if (const Canvas* c = object.Get<Canvas>()) return c->placement();
  UIPlacement parent;
  if (object.parent()) {
    parent = PlaceUI(*object.parent());
  } else {
    parent.rect.size = glm::vec2(Application::Current().host().ScreenSize());
  }
  glm::vec2 scale(object.transform().localScale());
  if (const UIRect* r = object.Get<UIRect>()) return PlaceUnder(parent, r->layout(), scale);
  return PlaceUnder(parent, RectLayout{}, scale);  // a plain group covers its parent
}

}  // namespace sg
