/*
 * Gives a solid collider its Bullet shape and world placement; scale goes into the shape's
 * dimensions and the centre's offset, because a btTransform here carries only turn and place.
 */
#include "engine/physics/bullet_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider3d.h"
#include "engine/scene/object.h"

namespace sg {

std::unique_ptr<btConvexShape> MakeBulletShape(const Collider3D& c) {
  // Signs are dropped so that a mirrored object still has positive extents.
  glm::vec3 scale = glm::abs(c.transform().lossyScale());
  if (auto* box = dynamic_cast<const BoxCollider3D*>(&c))
    return std::make_unique<btBoxShape>(ToBt(box->size * scale * 0.5f));
  // A sphere cannot stretch, so the largest axis rules: radius 0.5 at scale (1, 3, 2) gives 1.5.
  if (auto* ball = dynamic_cast<const SphereCollider3D*>(&c))
    return std::make_unique<btSphereShape>(ball->radius * std::max({scale.x, scale.y, scale.z}));
  if (auto* prism = dynamic_cast<const PrismCollider3D*>(&c)) {
    glm::vec3 h = prism->size * scale * 0.5f;
    auto hull = std::make_unique<btConvexHullShape>();
    for (float z : {-h.z, h.z}) {
      // False puts off the bounding box, worked out once after all six corners.
      hull->addPoint(btVector3(-h.x, -h.y, z), false);
      hull->addPoint(btVector3(h.x, -h.y, z), false);
      hull->addPoint(btVector3(0, h.y, z), false);
    }
    hull->recalcLocalAabb();
    // The library rounds a hull by its margin outside the points; keep the corners near true.
    hull->setMargin(0.01f);
    return hull;
  }
  return nullptr;
}

btTransform BulletPlace(const Collider3D& c) {
  const Transform& t = c.transform();
  glm::quat turn = t.rotation();
  glm::vec3 at = t.position() + turn * (c.center * t.lossyScale());
  return btTransform(ToBt(turn), ToBt(at));
}

}  // namespace sg
