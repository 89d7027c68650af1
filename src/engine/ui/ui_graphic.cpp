/*
 * Registers the colour, touch flag and SetColor of graphics for content, and finds enabled
 * clippers by casting an object's components to UIClipper.
 */
#include "engine/ui/ui_graphic.h"

namespace sg {

void UIGraphic::Describe(Schema<UIGraphic>& s) {
  s.Field("color", &UIGraphic::color);
  s.Field("raycastTarget", &UIGraphic::raycastTarget);
  s.Operation("SetColor", &UIGraphic::SetColor);
}

bool ClipsChildren(const Object& object) {
  for (auto& c : object.components())
    if (dynamic_cast<const UIClipper*>(c.get()) && c->enabled()) return true;
  return false;
}

}  // namespace sg
