// A 3D rigid body: the object's solid colliders (box, sphere, prism) are its shape, and in each
// fixed physics step (0.02 s) it falls, tumbles and knocks into the other bodies. A kinematic
// body is moved only by hand (tweens, code, a new parent) and pushes dynamic ones out of its way;
// a dynamic body without gravity floats where it is pushed. Switching a body from kinematic to
// dynamic in the middle of play lets it go where it stands. A body whose colliders are all
// switched off keeps their shape for its weight and spin but passes through the others.
//
//   Rigidbody3D: {isKinematic: true, useGravity: false}
//   body->isKinematic = false; body->useGravity = true;
//   body->AddExplosionForce(300, centre, 100);   // pushed away from the centre next step
//
// The bodies of the running scene share one simulation, made with the first of them and gone
// with the last, so a new scene starts with an empty world.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class Application;

class Rigidbody3D : public Component {
 public:
  Rigidbody3D();
  ~Rigidbody3D() override;
  static void Describe(Schema<Rigidbody3D>& s);

  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float drag = 0;  // linear damping, per second
  float angularDrag = 0.05f;

  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 v);
  // A push for the next step at the body's middle, in world units with its mass.
  void AddForce(glm::vec3 force);
  // The push of a blast at `centre`: away from it, `force` at the centre falling off linearly to
  // nothing at `radius`; a body beyond the radius feels nothing. Applied in the next step, so a
  // body switched from kinematic to dynamic in the same frame still flies.
  void AddExplosionForce(float force, glm::vec3 centre, float radius);

  void OnEnable() override;
  void OnDisable() override;

  // Gravity of the simulation, in units per second squared (default (0, -9.81, 0)).
  static void SetGravity(glm::vec3 g);
  // One physics step of every body of the running application.
  static void StepAll(double dt);

  struct Body;  // the simulation's own body, kept out of this header

 private:
  void MakeBody();
  std::unique_ptr<Body> body_;
  glm::vec3 pendingForce_{0};
  glm::vec3 pendingVelocity_{0};
  bool velocitySet_ = false;
};

}  // namespace sg
