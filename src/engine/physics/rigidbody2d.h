// A 2D rigid body: the object moves by its velocity in the fixed physics step (0.02 s), pulled
// by gravity (scaled per body) and slowed by drag. A kinematic body keeps its velocity and feels
// neither; a static one stays put. A body that `collides` takes the colliders of its object
// (triggers aside) as its shape and bumps into the other bodies that collide; other colliders
// only answer touches and rays. A body whose rotation is not frozen turns under torque and
// collisions. Moving the object by hand (a tween, a new parent) moves the body with it.
//
//   Rigidbody2D: {gravityScale: 0, drag: 0.2}
//   store.Get<Rigidbody2D>()->SetVelocity({0, -5});
//   Rigidbody2D: {collides: true, freezeRotation: false}   # a bubble to push about
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class Application;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;
  static void Describe(Schema<Rigidbody2D>& s);

  bool isKinematic = false;
  bool isStatic = false;  // a wall: collides, never moves by itself
  float gravityScale = 1;
  float drag = 0;  // linear damping, per second
  float angularDrag = 0.05f;
  bool collides = false;
  bool freezeRotation = true;

  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 v);
  float angularVelocity() const;  // degrees per second
  // A push for this step, at the body's middle (world units, mass 1); a turning push.
  void AddForce(glm::vec2 force);
  void AddTorque(float torque);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Gravity of the world, in units per second squared (default (0, -9.81)).
  static void SetGravity(glm::vec2 g);
  // One physics step of every body; InstallPhysics runs it in each fixed step.
  static void StepAll(double dt);

  struct Body;  // the simulation's own body, kept out of this header

 private:
  void MakeBody();
  void MakeShapes();
  std::unique_ptr<Body> body_;
  glm::vec2 pendingVelocity_{0};  // set before the body exists
};

// A radial force field over the area of its object's collider: each step, every moving body
// whose middle lies inside is pushed away from the object's position with `forceMagnitude`
// (a negative magnitude pulls it in).
class PointEffector2D : public Component {
 public:
  static void Describe(Schema<PointEffector2D>& s);
  float forceMagnitude = 0;
};

// Steps the bodies of this application in its fixed physics step.
void InstallPhysics(Application& app);

}  // namespace sg
