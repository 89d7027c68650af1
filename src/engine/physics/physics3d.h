// Questions asked of the solid colliders (box, sphere, prism) of the running scenes: what a ray,
// or a ball sent along a ray, meets on its way. Every hit is reported, nearest first, and only
// colliders on the layers of the mask take part (bit n for layer n; -1 for all).
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace sg {

class Collider3D;
class Object;
struct Ray;

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Object* object = nullptr;  // the collider's object
  glm::vec3 point{0};        // where the ray (or the ball) first touched it, in the world
  float distance = 0;        // along the ray from its origin
};

inline constexpr int kAllLayers3D = -1;

// Every collider the ray enters within `maxDistance`, nearest first (on equal distance in scene
// order). A ray that starts inside a shape meets it at once, at distance 0.
std::vector<RaycastHit3D> RaycastAll(const Ray& ray, float maxDistance,
                                     int layerMask = kAllLayers3D);

// Every collider a ball of `radius` touches as its centre travels `maxDistance` along the ray,
// nearest first. A collider the ball already overlaps where it starts is hit at distance 0, at
// the ray's origin.
std::vector<RaycastHit3D> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                        int layerMask = kAllLayers3D);

}  // namespace sg
