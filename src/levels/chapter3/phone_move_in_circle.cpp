/*
 * Hops an object between random points on a circle about the place it had at Start. StartMove
 * raises IsMoving and begins the first hop; from then on Update moves the object a step, then
 * checks the clock to switch between travelling and resting. StopMove lowers the flag, which makes
 * Update return at once.
 */
#include "levels/chapter3/phone_move_in_circle.h"

#include "engine/animation/animator.h"
#include "engine/scene/application.h"
#include "levels/common/clickable_item.h"

namespace sg {

using P = PhoneMoveInCircle;

void PhoneMoveInCircle::Describe(Schema<PhoneMoveInCircle>& s) {
  s.Field("IsMoving", &P::IsMoving);
  s.Operation("StartMove", &P::StartMove);
  s.Operation("StopMove", &P::StopMove);
}

void PhoneMoveInCircle::Start() {
  OriginalPoint = transform().position();
  animator_ = Ref<Animator>(object().Get<Animator>());
}

void PhoneMoveInCircle::StartMove() {
  IsMoving = true;
  Move();
}

void PhoneMoveInCircle::StopMove() {
  IsMoving = false;
  Rest();
}

void PhoneMoveInCircle::Move() {
  state = MotionState::Move;
  targetPos = GetRandomPoint();
  mTime_MoveStart = app().clock().time;
  PlayState("Move");
  // The speed is set anew for each hop, so a long and a short one both take MoveTime: 0.2 units
  // across the circle gives 0.2 a second, the first 0.1 from the centre gives 0.1.
  MoveSpeed = glm::distance(transform().position(), targetPos) / MoveTime;
}

void PhoneMoveInCircle::Rest() {
  state = MotionState::Rest;
  mTime_RestStart = app().clock().time;
  PlayState("Idle");
}

void PhoneMoveInCircle::PlayState(const char* name) {
  if (animator_ && animator_->HasState(name)) animator_->Play(name);
}

void PhoneMoveInCircle::Update() {
  if (!IsMoving) return;
  StateHandle();
  ChangeStateJudge();
}

void PhoneMoveInCircle::StateHandle() {
  if (state != MotionState::Move) return;
  float step = MoveSpeed * float(app().clock().deltaTime);
  transform().SetPosition(clickable::MoveTowards(transform().position(), targetPos, step));
}

void PhoneMoveInCircle::ChangeStateJudge() {
  double now = app().clock().time;
  if (state == MotionState::Move && now - mTime_MoveStart > MoveTime)
    Rest();
  else if (state == MotionState::Rest && now - mTime_RestStart > RestTime)
    Move();
}

glm::vec3 PhoneMoveInCircle::GetRandomPoint() {
  auto& random = app().random();
  float x = random.Range(-1.f, 1.f), y = random.Range(-1.f, 1.f);
  return PointOnCircle(OriginalPoint, {x, y});
}

glm::vec3 PhoneMoveInCircle::PointOnCircle(glm::vec3 centre, glm::vec2 direction) {
  // Normalising a zero vector would divide by zero. Otherwise only the angle counts: (3, 4)
  // becomes (0.6, 0.8), then an offset of (0.06, 0.08).
  if (glm::length(direction) == 0) return centre;
  glm::vec2 d = glm::normalize(direction) * radius;
  return centre + glm::vec3(d, 0);
}

}  // namespace sg
