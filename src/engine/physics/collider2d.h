// Flat colliders for touches and rays: shapes in their object's x-y plane, in its local units,
// moved, turned and scaled with the object. No simulation here; they answer "is this point
// inside?" and "where does this segment first enter?" (raycast2d.h asks the second).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class TypeRegistry;

class Collider2D : public Component {
 public:
  glm::vec2 offset{0};
  bool isTrigger = false;
  static void Describe(Schema<Collider2D>& s);

  // Whether a world point lies inside (its z is ignored: the shape stands in the object's plane).
  bool OverlapPoint(glm::vec2 world) const;
  // The same for a point already in the object's own units.
  virtual bool ContainsLocal(glm::vec2 local) const = 0;
  // Where the segment from `a` to `b` (own units, starting outside) first enters the shape:
  // the fraction along it and the outward normal there, in own units. False when it misses.
  virtual bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const = 0;

  // Colliders that take part: enabled, on an active object, in the running scenes.
  static std::vector<Collider2D*> All();
  // Every such collider over a world point, in scene order.
  static std::vector<Collider2D*> OverlapPointAll(glm::vec2 world);
};

// An axis-aligned rectangle in the world's x-y plane.
struct WorldBox {
  glm::vec2 min{0}, max{0};
};

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1, 1};
  static void Describe(Schema<BoxCollider2D>& s);
  // The smallest world rectangle round the box as it stands, turned and scaled with its object.
  WorldBox WorldBounds() const;
  bool ContainsLocal(glm::vec2 local) const override;
  bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  static void Describe(Schema<CircleCollider2D>& s);
  bool ContainsLocal(glm::vec2 local) const override;
  bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points;  // one outline, either winding
  static void Describe(Schema<PolygonCollider2D>& s);
  // Replaces the outline, for shapes that code works out as the game runs.
  void SetPath(std::vector<glm::vec2> path) { points = std::move(path); }
  bool ContainsLocal(glm::vec2 local) const override;
  bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const override;
};

void RegisterPhysicsTypes(TypeRegistry& registry);  // the colliders and bodies, by class name

}  // namespace sg
