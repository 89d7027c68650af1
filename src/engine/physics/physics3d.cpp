/*
 * Answers ray and ball queries by testing the colliders on the mask one by one, without touching
 * the simulation that moves the bodies. Both queries gather hits in scene order and then sort them
 * by distance. Rays rely on the collider's own distance test, while balls are swept against Bullet
 * shapes built just for the call, so nothing is kept between calls.
 */
#include "engine/physics/physics3d.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <utility>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collider3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

// The colliders on the mask's layers, in scene order (which breaks ties between equal hits).
std::vector<Collider3D*> OnMask(int layerMask) {
  std::vector<Collider3D*> out;
  for (Collider3D* c : Collider3D::All())
    if (OnLayerMask(c->object().layer, layerMask)) out.push_back(c);
  return out;
}

// Nearest first; equal distances keep their scene order (an insertion sort is stable, and the
// lists are short).
void Nearest(std::vector<RaycastHit3D>& hits) {
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j)
      std::swap(hits[j], hits[j - 1]);
}

// Whether a ball at `centre` already overlaps the shape.
bool Overlaps(const btConvexShape& shape, const btTransform& place, float radius,
              glm::vec3 centre) {
  // The distance between the two surfaces comes out negative when they intersect, which is what
  // the penetration solver is for. Exact touching, at 0, counts as an overlap.
  btSphereShape ball(radius);
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector gjk(&ball, &shape, &simplex, &depth);
  btDiscreteCollisionDetectorInterface::ClosestPointInput in;
  in.m_transformA = btTransform(btQuaternion::getIdentity(), ToBt(centre));
  in.m_transformB = place;
  btPointCollector out;
  gjk.getClosestPoints(in, out, nullptr);
  return out.m_hasResult && out.m_distance <= 0;
}

}  // namespace

std::vector<RaycastHit3D> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit3D> hits;
  for (Collider3D* c : OnMask(layerMask)) {
    float d = c->RayDistance(ray);
    // A negative distance stands for a miss; a hit at exactly maxDistance still counts.
    if (d < 0 || d > maxDistance) continue;
    hits.push_back({c, &c->object(), ray.GetPoint(d), d});
  }
  Nearest(hits);
  return hits;
}

std::vector<RaycastHit3D> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                        int layerMask) {
  std::vector<RaycastHit3D> hits;
  // A ball without size is treated as a plain ray.
  if (radius <= 0) return RaycastAll(ray, maxDistance, layerMask);
  btSphereShape ball(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(ray.GetPoint(maxDistance)));
  for (Collider3D* c : OnMask(layerMask)) {
    std::unique_ptr<btConvexShape> shape = MakeBulletShape(*c);
    if (!shape) continue;
    btTransform place = BulletPlace(*c);
    // Settled before the sweep, so that a ball starting in contact gets a fixed answer instead of
    // whatever contact the sweep would report.
    if (Overlaps(*shape, place, radius, ray.origin)) {
      hits.push_back({c, &c->object(), ray.origin, 0});
      continue;
    }
    // A temporary holder that is never added to a world. It only borrows the shape, which is
    // declared earlier and so outlives it.
    btCollisionObject body;
    body.setCollisionShape(shape.get());
    body.setWorldTransform(place);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, from, to, &body, shape.get(), place, result, 0);
    if (!result.hasHit()) continue;
    // The point is the contact on the collider, not the ball's centre. The fraction is of the
    // whole path: 0.25 of a cast of 20 gives distance 5.
    hits.push_back({c, &c->object(), ToGlm(result.m_hitPointWorld),
                    result.m_closestHitFraction * maxDistance});
  }
  Nearest(hits);
  return hits;
}

}  // namespace sg
