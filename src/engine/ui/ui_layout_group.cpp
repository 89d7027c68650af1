#include "engine/ui/ui_layout_group.h"

namespace sg {

void UILayoutGroup::Describe(Schema<UILayoutGroup>& s) {
  s.Field("direction", &UILayoutGroup::direction);
  s.Field("spacing", &UILayoutGroup::spacing);
  s.Field("padding", &UILayoutGroup::padding);
  s.Field("stretchAcross", &UILayoutGroup::stretchAcross);
  s.Field("fitContent", &UILayoutGroup::fitContent);
  s.Operation("SetSpacing", &UILayoutGroup::SetSpacing);
}

void UILayoutGroup::ApplyLayout() {
  bool column = direction != "horizontal";
  float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
  float along = column ? top : left;
  bool first = true;
  for (auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    UIRect* r = child->Get<UIRect>();
    if (!r) r = &child->Add<UIRect>();
    if (!first) along += spacing;
    first = false;
    glm::vec2 scale(child->transform().localScale());
    if (column) {
      r->anchorMin = {0, 1};
      r->anchorMax = {stretchAcross ? 1.0f : 0.0f, 1};
      r->pivot = {0, 1};
      r->anchoredPosition = {left, -along};
      if (stretchAcross) r->sizeDelta.x = -(left + right);
      along += r->sizeDelta.y * scale.y;
    } else {
      r->anchorMin = {0, stretchAcross ? 0.0f : 1.0f};
      r->anchorMax = {0, 1};
      r->pivot = {0, 1};
      r->anchoredPosition = {along, -top};
      if (stretchAcross) r->sizeDelta.y = -(top + bottom);
      along += r->sizeDelta.x * scale.x;
    }
  }
  along += column ? bottom : right;
  if (!fitContent) return;
  UIRect* own = object().Get<UIRect>();
  if (!own) return;
  // Along the line the rectangle does not stretch: its size is the content's.
  if (column) {
    own->anchorMin.y = own->anchorMax.y;
    own->sizeDelta.y = along;
  } else {
    own->anchorMin.x = own->anchorMax.x;
    own->sizeDelta.x = along;
  }
}

}  // namespace sg
