/*
 * Stores only local values and derives world ones by walking up the parents on each call, with
 * nothing cached. World setters undo the parent's transform and store the local result, so the
 * object still follows its parent afterwards.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace sg {
namespace {
const Transform* ParentOf(const Object& o) {
  return o.parent() ? &o.parent()->transform() : nullptr;
}
}  // namespace

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(rotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { rotation_ = glm::quat(glm::radians(d)); }

// A point is scaled, then turned, then moved. With scale 2, a 90 degree turn about z and position
// (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), position_);
  m *= glm::mat4_cast(rotation_);
  return glm::scale(m, scale_);
}

glm::mat4 Transform::WorldMatrix() const {
  const Transform* p = ParentOf(owner_);
  return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = ParentOf(owner_);
  return p ? p->TransformPoint(position_) : position_;
}

void Transform::SetPosition(const glm::vec3& world) {
  const Transform* p = ParentOf(owner_);
  position_ = p ? p->InverseTransformPoint(world) : world;
  positioned_ = true;
}

glm::quat Transform::rotation() const {
  const Transform* p = ParentOf(owner_);
  return p ? p->rotation() * rotation_ : rotation_;
}

void Transform::SetRotation(const glm::quat& world) {
  const Transform* p = ParentOf(owner_);
  // World rotation is parent * local, so the parent's inverse goes on the left.
  rotation_ = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(glm::quat(glm::radians(d))); }

glm::vec3 Transform::lossyScale() const {
  const Transform* p = ParentOf(owner_);
  return p ? p->lossyScale() * scale_ : scale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
}

// Needs an invertible world matrix: a zero scale on this object or a parent leaves no inverse.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

void Transform::Translate(const glm::vec3& delta, bool inWorld) {
  if (inWorld)
    SetPosition(position() + delta);
  else
    position_ += rotation_ * delta;
  positioned_ = true;
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorld) {
  glm::quat turn(glm::radians(eulerDegrees));
  // Multiplying on the left turns about the world's axes, on the right about the object's own.
  if (inWorld)
    SetRotation(turn * rotation());
  else
    rotation_ = rotation_ * turn;
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  // Normalizing an axis of no length would divide by zero.
  if (glm::length(axis) < 1e-9f) return;
  glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // With the point at (1, 0, 0), the object at (3, 0, 0) and 90 degrees about z, the offset (2, 0,
  // 0) becomes (0, 2, 0) and the object lands at (1, 2, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

}  // namespace sg
