#include "engine/ui/ui_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_text.h"

namespace sg {

void UILayoutGroup::Describe(Schema<UILayoutGroup>& s) {
  s.Field("direction", &UILayoutGroup::direction);
  s.Field("spacing", &UILayoutGroup::spacing);
  s.Field("padding", &UILayoutGroup::padding);
  s.Field("stretchAcross", &UILayoutGroup::stretchAcross);
  s.Field("fitContent", &UILayoutGroup::fitContent);
}

namespace {
// Where a child stands across the line: taken from its own anchors (0 start, 0.5 middle, 1 end),
// so that one list can hold the girl's messages on the left and the boy's on the right.
float CrossAnchor(float a) { return a >= 0.75f ? 1.0f : a >= 0.25f ? 0.5f : 0.0f; }
}  // namespace

void UILayoutGroup::ApplyLayout() {
  bool column = direction != "horizontal";
  // A chat kept newest first grows from the bottom: the first child stands lowest.
  bool up = direction == "up";
  float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
  float along = up ? bottom : column ? top : left;
  bool first = true;
  for (auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    UIRect* r = child->Get<UIRect>();
    if (!r) r = &child->Add<UIRect>();
    if (!first) along += spacing;
    first = false;
    glm::vec2 scale(child->transform().localScale());
    if (column) {
      float a = stretchAcross ? 0.0f : CrossAnchor(r->anchorMin.x);
      float edge = up ? 0.0f : 1.0f;
      r->anchorMin = {a, edge};
      r->anchorMax = {stretchAcross ? 1.0f : a, edge};
      r->pivot = {a, edge};
      r->anchoredPosition = {a == 0   ? left
                             : a == 1 ? -right
                                      : (left - right) / 2,
                             up ? along : -along};
      if (stretchAcross) r->sizeDelta.x = -(left + right);
      along += r->sizeDelta.y * scale.y;
    } else {
      float a = stretchAcross ? 0.0f : CrossAnchor(r->anchorMin.y);
      r->anchorMin = {0, a};
      r->anchorMax = {0, stretchAcross ? 1.0f : a};
      r->pivot = {0, a};
      r->anchoredPosition = {along, a == 0 ? bottom : a == 1 ? -top : (bottom - top) / 2};
      if (stretchAcross) r->sizeDelta.y = -(top + bottom);
      along += r->sizeDelta.x * scale.x;
    }
  }
  along += up ? top : column ? bottom : right;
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

void UIFitToText::Describe(Schema<UIFitToText>& s) {
  s.Field("text", &UIFitToText::text);
  s.Field("padding", &UIFitToText::padding);
  s.Field("fitWidth", &UIFitToText::fitWidth);
  s.Field("maxWidth", &UIFitToText::maxWidth);
}

void UIFitToText::ApplyLayout() {
  UIText* t = text.get();
  if (!t) t = object().GetInChildren<UIText>();
  UIRect* r = object().Get<UIRect>();
  if (!t || !r) return;
  float across = padding.x + padding.y, down = padding.z + padding.w;
  if (fitWidth) {
    float one = t->PreferredSize(1e5f).x;  // on one line
    r->sizeDelta.x = std::min(maxWidth, std::ceil(one) + across);
  }
  r->sizeDelta.y = std::ceil(t->PreferredSize(std::max(1.0f, r->sizeDelta.x - across)).y) + down;
}

}  // namespace sg
