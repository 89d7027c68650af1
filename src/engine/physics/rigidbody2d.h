// A 2D rigid body: the object moves by its velocity in the fixed physics step (0.02 s), pulled
// by gravity (scaled per body) and slowed by drag. A kinematic body keeps its velocity and feels
// neither. Bodies do not turn and, for now, do not collide: colliders still only answer touches
// and rays. Moving the object by hand (a tween, a new parent) moves the body with it.
//
//   Rigidbody2D: {gravityScale: 0, drag: 0.2}
//   store.Get<Rigidbody2D>()->SetVelocity({0, -5});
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
  float gravityScale = 1;
  float drag = 0;  // linear damping, per second

  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 v);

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
  std::unique_ptr<Body> body_;
  glm::vec2 pendingVelocity_{0};  // set before the body exists
};

// Steps the bodies of this application in its fixed physics step.
void InstallPhysics(Application& app);

}  // namespace sg
