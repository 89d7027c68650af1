// A plain colour over the whole screen, above everything: what fades in and out between
// scenes and at a story's `fade`. Invisible (and skipped) while fully transparent.
#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/tint.h"

namespace sg {

class ScreenCover : public Drawable, public Tintable {
 public:
  static void Describe(Schema<ScreenCover>& s);
  Color color{0, 0, 0, 0};
  int order = 30000;

  DrawSpace space() const override { return DrawSpace::Screen; }
  int drawOrder() const override { return order; }
  bool visible() const override { return color.a > 0.002f; }
  void Draw(Painter& painter) override;
  glm::vec4 tint() const override { return color; }
  void SetTint(const glm::vec4& c) override { color = c; }
};

}  // namespace sg
