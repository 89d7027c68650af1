// A phone buzzing on a cushion: while it rings it hops between random points on a small circle
// about where it lay, a second on the way and half a second still, and it stays where it is
// when the ringing stops.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class Animator;

class PhoneMoveInCircle : public Component {
 public:
  enum class MotionState { Rest = 0, Move = 1 };
  static constexpr float radius = 0.1f;
  static constexpr float MoveTime = 1;
  static constexpr float RestTime = 0.5f;

  bool IsMoving = false;
  glm::vec3 OriginalPoint{0};
  double mTime_MoveStart = 0, mTime_RestStart = 0;
  glm::vec3 targetPos{0};
  float MoveSpeed = 0;
  MotionState state = MotionState::Rest;

  static void Describe(Schema<PhoneMoveInCircle>& s);
  void Start() override;
  void Update() override;

  void StartMove();
  void StopMove();
  void Move();
  void Rest();
  void StateHandle();
  void ChangeStateJudge();
  // A point on the circle about OriginalPoint; OriginalPoint itself for a zero direction.
  glm::vec3 GetRandomPoint();
  // The same for a drawn direction.
  static glm::vec3 PointOnCircle(glm::vec3 centre, glm::vec2 direction);

 private:
  void PlayState(const char* name);
  Ref<Animator> animator_;
};

}  // namespace sg
