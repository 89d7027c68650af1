// Solid colliders for touches on 3D parts: a box, a sphere or a three-sided prism around a point
// of their object, in its own units, moved, turned and scaled with it. They answer "where does
// this ray first meet me?"; the pointer asks them when no flat collider lies under the finger,
// and a 3D rigid body on the same object takes them as its shape.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

struct Ray;
class TypeRegistry;

class Collider3D : public Component {
 public:
  glm::vec3 center{0};
  static void Describe(Schema<Collider3D>& s);

  // The distance along a world ray to where it enters the shape; negative when it misses.
  float RayDistance(const Ray& ray) const;
  // Colliders that take part: enabled, on an active object, in the running scenes.
  static std::vector<Collider3D*> All();
  // The nearest collider a world ray meets, or null.
  static Collider3D* Raycast(const Ray& ray, float* distance = nullptr);

 protected:
  // The same in the object's own units, where the shape is centred on the origin.
  virtual float LocalRayDistance(glm::vec3 origin, glm::vec3 direction) const = 0;
};

class BoxCollider3D : public Collider3D {
 public:
  glm::vec3 size{1, 1, 1};
  static void Describe(Schema<BoxCollider3D>& s);

 protected:
  float LocalRayDistance(glm::vec3 origin, glm::vec3 direction) const override;
};

class SphereCollider3D : public Collider3D {
 public:
  float radius = 0.5f;
  static void Describe(Schema<SphereCollider3D>& s);

 protected:
  float LocalRayDistance(glm::vec3 origin, glm::vec3 direction) const override;
};

// A toy roof: a triangle (base `size.x` wide along x, `size.y` high, its apex over the middle)
// drawn out `size.z` deep along z, centred on the origin as a box of that size would be.
class PrismCollider3D : public Collider3D {
 public:
  glm::vec3 size{1, 1, 1};
  static void Describe(Schema<PrismCollider3D>& s);

 protected:
  float LocalRayDistance(glm::vec3 origin, glm::vec3 direction) const override;
};

void RegisterSolidColliderTypes(TypeRegistry& registry);

}  // namespace sg
