// Turns a handful of marker objects into a five-cornered area that reaches from them straight
// down to the ground: the topmost marker, the leftmost, the ground under the leftmost, the
// ground under the rightmost, and the rightmost. Every frame the area becomes the path of the
// polygon collider beside it (a shadow, a cone of light to stand in) and, when asked, a filled
// shape on a child object.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/raycast2d.h"
#include "engine/scene/component.h"

namespace sg {

class PolygonCollider2D;

class ShadowGenerator : public Component {
 public:
  std::vector<Ref<Object>> CheckPoints;  // the markers, by their world positions
  int layerMask = kAllLayers;            // what counts as ground
  float MaxRayLength = 10;
  float Bias = 0;  // both rays start this far to the right (+x) of their markers
  Ref<PolygonCollider2D> colli;
  std::vector<glm::vec2> Points;  // the corners last worked out
  bool IsDrawArea = false;
  Color mat{0, 0, 0, 0.35f};  // the drawn area's colour
  Ref<Object> _mesh;          // the child that draws the area, made on first need

  static void Describe(Schema<ShadowGenerator>& s);
  void Start() override;
  void Update() override { CalculateShadow(); }

  // Works the corners out again and hands them on. With no marker there is no area, and the
  // last one stays.
  void CalculateShadow();

 private:
  glm::vec2 Foot(glm::vec2 marker) const;
  void DrawArea();
};

}  // namespace sg
