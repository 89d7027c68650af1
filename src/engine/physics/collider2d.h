// Flat colliders for touches and rays: shapes in their object's x-y plane, in its local units,
// moved, turned and scaled with the object. No simulation here; they answer "is this point
// inside?" and "where does this segment first enter?" (raycast2d.h asks the second).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class TypeRegistry;

// An axis-aligned rectangle in the world's x-y plane.
struct WorldBox {
  glm::vec2 min{0}, max{0};
  glm::vec2 size() const { return max - min; }
  bool Overlaps(const WorldBox& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// Whether layer n is on a mask (bit n for layer n; -1 holds them all).
inline bool OnLayerMask(int layer, int layerMask) {
  return layer >= 0 && layer < 32 && ((unsigned(layerMask) >> unsigned(layer)) & 1u);
}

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
  // The smallest world rectangle round the shape as it stands, turned and scaled with its object.
  virtual WorldBox WorldBounds() const = 0;

  // Colliders that take part: enabled, on an active object, in the running scenes.
  static std::vector<Collider2D*> All();
  // Every such collider over a world point, in scene order.
  // Every such collider on a layer of `layerMask` whose bounds meet the rectangle, in scene
  // order: a coarse test, exact for the upright boxes that walk and touch in the flat games.
  static std::vector<Collider2D*> OverlapBoxAll(const WorldBox& box, int layerMask = -1);

 protected:
  // The bounds of points given in the shape's own units.
  WorldBox BoundsOf(const std::vector<glm::vec2>& local) const;
};

class BoxCollider2D : public Collider2D {
 public:
  glm::vec2 size{1, 1};
  static void Describe(Schema<BoxCollider2D>& s);
  WorldBox WorldBounds() const override;
  bool ContainsLocal(glm::vec2 local) const override;
  bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  static void Describe(Schema<CircleCollider2D>& s);
  WorldBox WorldBounds() const override;  // round the square that holds the circle
  bool ContainsLocal(glm::vec2 local) const override;
  bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<glm::vec2> points;  // one outline, either winding
  static void Describe(Schema<PolygonCollider2D>& s);
  // Replaces the outline, for shapes that code works out as the game runs.
  void SetPath(std::vector<glm::vec2> path) { points = std::move(path); }
  WorldBox WorldBounds() const override;
  bool ContainsLocal(glm::vec2 local) const override;
  bool EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const override;
};

void RegisterPhysicsTypes(TypeRegistry& registry);  // the colliders and bodies, by class name

}  // namespace sg
