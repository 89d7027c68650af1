/*
 * Moves a platform downward each frame together with the characters touching it. One pass of rays
 * plans at most one move per character, and the plan is then carried out in two halves around the
 * platform's own translation. The characters move through their Controller2D, so walls and floors
 * still stop them. The plan is rebuilt every frame, while the controllers found are kept for later
 * frames.
 */
#include "levels/chapter4/platformer/platform_controller.h"

#include <cmath>
#include <set>

#include "core/event_hub.h"
#include "engine/physics/raycast2d.h"
#include "engine/scene/application.h"
#include "levels/chapter4/platformer/controller2d.h"

namespace sg {

void PlatformController::Describe(Schema<PlatformController>& s) {
  DescribeBase(s);
  s.Field("passengerMask", &PlatformController::passengerMask);
  s.Field("speed", &PlatformController::speed);
  s.Field("easeAmount", &PlatformController::easeAmount);
  s.Operation("JudgePlayerOn", &PlatformController::JudgePlayerOn);
}

// Bodies in the way are moved first to make room. Riders of a sinking platform go after it, since
// before that the platform under their feet would cut their downward step short.
void PlatformController::Update() {
  UpdateRaycastOrigins();
  glm::vec3 velocity = CalculatePlatformMovement();
  CalculatePassengerMovement(velocity);
  MovePassengers(true);
  transform().Translate(velocity, true);
  MovePassengers(false);
}

glm::vec3 PlatformController::CalculatePlatformMovement() const {
  // At speed 0.6 and a frame of 0.02 seconds this is 0.012 units down.
  return glm::vec3(0, -1, 0) * speed * float(app().clock().deltaTime);
}

void PlatformController::CalculatePassengerMovement(glm::vec3 v) {
  std::set<const Object*> moved;
  passengerMovement.clear();
  float dx = SignOf(v.x), dy = SignOf(v.y);
  // Plans a move for the character a ray found, unless one is planned already. A body that has
  // no controller of its own cannot be moved along, so it is no passenger.
  auto plan = [&](const RaycastHit2D& hit, glm::vec3 move, bool standing, bool before) {
    if (!hit || hit.distance == 0) return;
    Object& o = hit.collider->object();
    // Several rays usually hit the same body, and without the set it would be moved once for each.
    // The first plan wins, so a push takes precedence over a ride.
    if (!o.Get<Controller2D>() || !moved.insert(&o).second) return;
    passengerMovement.push_back({Ref<Object>(&o), move, standing, before});
  };
  const RaycastOrigins& r = raycastOrigins;
  if (v.y != 0) {
    float rayLength = std::abs(v.y) + skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
      glm::vec2 origin =
          (dy == -1 ? r.bottomLeft : r.topLeft) + glm::vec2(float(i) * verticalRaySpacing, 0);
      RaycastHit2D hit = Raycast2D(origin, {0, dy}, rayLength, passengerMask);
      float pushX = dy == 1 ? v.x : 0;
      // Pushes only by what the gap does not absorb: a platform moving -0.05 towards a body 0.02
      // away gives -0.05 + 0.02 = -0.03. For a miss the value means nothing, and plan drops it.
      float pushY = v.y - (hit.distance - skinWidth) * dy;
      plan(hit, {pushX, pushY, 0}, dy == 1, true);
    }
  }
  if (v.x != 0) {
    float rayLength = std::abs(v.x) + skinWidth;
    for (int i = 0; i < horizontalRayCount; ++i) {
      glm::vec2 origin =
          (dx == -1 ? r.bottomLeft : r.bottomRight) + glm::vec2(0, float(i) * horizontalRaySpacing);
      RaycastHit2D hit = Raycast2D(origin, {dx, 0}, rayLength, passengerMask);
      float pushX = v.x - (hit.distance - skinWidth) * dx;
      plan(hit, {pushX, -skinWidth, 0}, false, true);
    }
  }
  // Riders on top when going down or sideways: they follow once the platform has moved.
  if (dy == -1 || (v.y == 0 && v.x != 0)) {
    float rayLength = 2 * skinWidth;
    for (int i = 0; i < verticalRayCount; ++i) {
      glm::vec2 origin = r.topLeft + glm::vec2(float(i) * verticalRaySpacing, 0);
      plan(Raycast2D(origin, {0, 1}, rayLength, passengerMask), v, true, false);
    }
  }
}

void PlatformController::MovePassengers(bool beforeMovePlatform) {
  for (const PassengerMovement& p : passengerMovement) {
    // Each entry belongs to one of the two calls per frame; an object that has gone since the plan
    // was made is passed over.
    if (p.moveBeforePlatform != beforeMovePlatform || !p.transform) continue;
    Ref<Controller2D>& rider = passengerDictionary[p.transform.get()];
    // Looks the controller up on first contact, and again if the remembered reference has become
    // empty.
    if (!rider) rider = Ref<Controller2D>(p.transform->Get<Controller2D>());
    if (rider) rider->Move({p.velocity.x, p.velocity.y}, p.standingOnPlatform);
  }
}

float PlatformController::Ease(float x) const {
  float a = easeAmount + 1;
  return std::pow(x, a) / (std::pow(x, a) + std::pow(1 - x, a));
}

void PlatformController::JudgePlayerOn() {
  for (int i = 0; i < verticalRayCount; ++i) {
    glm::vec2 origin =
        raycastOrigins.topLeft + glm::vec2(float(i) * horizontalRaySpacing, skinWidth);
    if (Raycast2D(origin, {0, 1}, skinWidth, passengerMask))
      MyEventManager::TriggerEvent(object().name());
  }
}

}  // namespace sg
