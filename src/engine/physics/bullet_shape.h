// The solid colliders as the physics library's shapes. Only the physics sources include this:
// the engine's public headers never show the library's types.
#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sg {

class Collider3D;

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The collider's shape at its object's present scale, or null for a kind the library lacks.
std::unique_ptr<btConvexShape> MakeBulletShape(const Collider3D& c);
// Where the shape stands in the world: the object's place and turn, moved by the collider's
// centre in the object's own (scaled, turned) units.
btTransform BulletPlace(const Collider3D& c);

}  // namespace sg
