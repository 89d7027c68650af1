// Where an object stands: local position, rotation and scale under its parent, in 3D from the
// start. World values are derived on demand.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sg {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  const glm::vec3& localPosition() const { return position_; }
  const glm::quat& localRotation() const { return rotation_; }
  const glm::vec3& localScale() const { return scale_; }
  void SetLocalPosition(const glm::vec3& p) {
    position_ = p;
    positioned_ = true;
  }
  void SetLocalRotation(const glm::quat& r) { rotation_ = r; }
  void SetLocalScale(const glm::vec3& s) { scale_ = s; }
  glm::vec3 localEulerAngles() const;  // degrees
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;  // degrees
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  // Axes of the object in the world (its own x, y and z).
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  void Translate(const glm::vec3& delta, bool inWorld = false);
  // About its own axes, or (inWorld) about the world's.
  void Rotate(const glm::vec3& eulerDegrees, bool inWorld = false);
  // Swings it about a world axis through a world point: its place moves round the point and its
  // rotation turns with it, as a pendulum's bob does round the pin.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

  Object& object() const { return owner_; }
  // Whether anything ever set the position (content or code); a sprite that finds it unset
  // takes its place on its sheet.
  bool positioned() const { return positioned_; }

 private:
  Object& owner_;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
  bool positioned_ = false;
};

}  // namespace sg
