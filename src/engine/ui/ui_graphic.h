// Anything a canvas draws: a picture or a text over a rectangle, with a colour that tweens and
// fades reach. Graphics do not draw themselves; their canvas walks its tree in order and hands
// each its placement and the alpha of the canvas groups above it.
#pragma once

#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/scene/tint.h"
#include "engine/ui/ui_rect.h"

namespace sg {

class UIGraphic : public Component, public Tintable {
 public:
  Color color;
  bool raycastTarget = true;  // touches stop here (and go to the handlers above)
  // Set by a widget for its pressed or disabled look; multiplies `color` when drawn.
  glm::vec4 stateTint{1};

  static void Describe(Schema<UIGraphic>& s);
  glm::vec4 tint() const override { return color; }
  void SetTint(const glm::vec4& c) override { color = c; }
  void SetColor(Color c) { color = c; }

  // The colour to draw with under canvas groups of `alpha`.
  glm::vec4 DrawColour(float alpha) const {
    glm::vec4 c = color * stateTint;
    c.a *= alpha;
    return c;
  }
  virtual void DrawUI(Painter& painter, const UIPlacement& at, float alpha) = 0;
};

// A component that limits what its object's children draw, and where they can be touched, to
// the object's rectangle (a scroll view's window, a mask).
class UIClipper {
 public:
  virtual ~UIClipper() = default;
};

// Whether an enabled clipper sits on the object.
bool ClipsChildren(const Object& object);

// Clips the children of its object to its rectangle.
class UIRectMask : public Component, public UIClipper {
 public:
  static void Describe(Schema<UIRectMask>&) {}
};

}  // namespace sg
