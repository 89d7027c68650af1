// A filled shape of plain colour: triangles over vertices in its object's own units, for areas
// that code works out as the game runs (a shadow, a cone of light).
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/tint.h"

namespace sg {

class MeshRenderer : public Drawable, public Tintable {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three vertex indices each
  Color color;
  int sortingOrder = 0;

  static void Describe(Schema<MeshRenderer>& s);

  // Replaces the shape; a triangle that names a missing vertex is left out when drawn.
  void SetMesh(std::vector<glm::vec3> v, std::vector<int> t) {
    vertices = std::move(v);
    triangles = std::move(t);
  }
  glm::vec4 tint() const override { return color; }
  void SetTint(const glm::vec4& c) override { color = c; }

  int drawOrder() const override { return sortingOrder; }
  bool visible() const override { return color.a > 0 && triangles.size() >= 3; }
  void Draw(Painter& painter) override;
};

}  // namespace sg
