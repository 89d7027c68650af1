// Rays through the flat colliders: the first shape a segment meets in the world's x-y plane,
// for feet that look for the ground and lights that look for a wall.
#pragma once

#include <glm/glm.hpp>

namespace sg {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // null when nothing was hit
  glm::vec2 point{0};              // where the ray entered, in the world
  glm::vec2 normal{0};             // the shape's outward normal there, of length 1
  float distance = 0;              // from the origin along the ray
  explicit operator bool() const { return collider != nullptr; }
};

// Every layer at once.
inline constexpr int kAllLayers = -1;

// The first collider on a layer of `layerMask` (bit n for layer n) that the ray from `origin`
// along `direction` meets within `length`. A ray that starts inside a shape hits it at once,
// at distance 0, with the normal facing back along the ray. Among shapes met at the same
// distance the one first in scene order wins. Triggers count like any other collider.
RaycastHit2D Raycast2D(glm::vec2 origin, glm::vec2 direction, float length,
                       int layerMask = kAllLayers);

}  // namespace sg
