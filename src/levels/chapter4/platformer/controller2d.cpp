/*
 * Turns a requested step into one the surroundings allow, then translates the body by it. Move
 * passes the step by reference through the slope, horizontal and vertical stages, and each may
 * shorten or bend it, so their order matters. Every stage casts rays from the origins refreshed at
 * the start of the step and records its findings in `collisions`, which later stages read. The
 * angle of the last slope carries over to the next step, so that a newly met slope can be told
 * from one already being climbed.
 */
#include "levels/chapter4/platformer/controller2d.h"

#include <cmath>
#include <string>

#include "engine/physics/raycast2d.h"
#include "engine/scene/log.h"

namespace sg {
namespace {

// Far beyond any drop on the console's screen: the ray that looks for a slope under the feet.
constexpr float kFarBelow = 100;

// The things a character can slide down and kick off.
bool IsWall(const Object& o) {
  for (const char* tag : {"Ground", "BreakAble", "shugan", "Knife", "PlatformSpeedHolder"})
    if (o.tag == tag) return true;
  return false;
}

float Rad(float degrees) { return glm::radians(degrees); }

}  // namespace

void Controller2D::CollisionInfo::Reset() {
  above = below = left = right = false;
  wallleft = wallright = false;
  OnIce = false;
  OnIceAngle = 0;
  IceAngleDir = 0;
  climbingSlope = descendingSlope = false;
  // Copied before the next line clears it; HorizontalCollisions compares against the old angle to
  // notice a new slope. The facing direction and fallingThroughPlatform are left alone here and
  // outlast the step.
  slopeAngleOld = slopeAngle;
  slopeAngle = 0;
}

void Controller2D::Describe(Schema<Controller2D>& s) {
  DescribeBase(s);
  s.Field("fallingThroughPlatformResetTimer", &Controller2D::fallingThroughPlatformResetTimer);
  s.Field("maxClimbAngle", &Controller2D::maxClimbAngle);
  s.Field("maxDescendAngle", &Controller2D::maxDescendAngle);
  s.Field("IsJustOnItDetect", &Controller2D::IsJustOnItDetect);
  s.Field("IsCheckAbove", &Controller2D::IsCheckAbove);
}

void Controller2D::OnStart() {
  RaycastController::OnStart();
  collisions.faceDir = 1;
}

// DescendSlope comes first because the horizontal stage may have to undo it, and the vertical
// stage needs the final x to cast from where the body will be. The platform flag is applied last,
// so a carried rider counts as grounded even if its own rays found nothing below.
float Controller2D::Move(glm::vec2 moveAmount, glm::vec2 input, bool standingOnPlatform) {
  UpdateRaycastOrigins();
  collisions.Reset();
  collisions.moveAmountOld = moveAmount;
  playerInput = input;
  if (moveAmount.x != 0) collisions.faceDir = int(SignOf(moveAmount.x));
  if (moveAmount.y < 0) DescendSlope(moveAmount);
  HorizontalCollisions(moveAmount);
  VerticalCollisions(moveAmount);
  if (collisions.OnIce) IceAngleHandle();
  transform().Translate({moveAmount, 0}, true);
  if (standingOnPlatform) collisions.below = true;
  return moveAmount.x;
}

void Controller2D::DescendSlope(glm::vec2& moveAmount) {
  float dx = SignOf(moveAmount.x);
  // The trailing corner: it is the one still over the slope as the body goes down it.
  glm::vec2 origin = dx == -1 ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
  RaycastHit2D hit = Raycast2D(origin, {0, -1}, kFarBelow, collisionMask);
  if (!hit) return;
  float slopeAngle = AngleFromUp(hit.normal);
  // Flat ground needs no bending. A normal leaning the way the body moves means the slope falls
  // away in that direction; otherwise it is uphill and left to HorizontalCollisions.
  if (slopeAngle == 0 || slopeAngle > maxDescendAngle || SignOf(hit.normal.x) != dx) return;
  float d = std::abs(moveAmount.x);
  // At 45 degrees a step of 0.1 drops 0.1, so feet with a larger gap than that below them are
  // falling freely and are not pulled onto the slope.
  if (hit.distance - skinWidth > std::tan(Rad(slopeAngle)) * d) return;  // too high to follow
  // The horizontal step becomes a length along the slope: 0.1 at 30 degrees gives about 0.087
  // across and 0.05 more downward.
  moveAmount.x = std::cos(Rad(slopeAngle)) * d * SignOf(moveAmount.x);
  moveAmount.y -= std::sin(Rad(slopeAngle)) * d;
  collisions.slopeAngle = slopeAngle;
  collisions.descendingSlope = true;
  collisions.below = true;
}

// Keeps the length of the walk along the slope: 0.2 at 30 degrees becomes about 0.173 across and
// 0.1 up. When a jump already rises faster, nothing is recorded, so the caller treats the surface
// as an obstacle and cuts x there.
void Controller2D::ClimbSlope(glm::vec2& moveAmount, float slopeAngle) {
  float d = std::abs(moveAmount.x);
  float climb = std::sin(Rad(slopeAngle)) * d;
  if (moveAmount.y > climb) return;  // jumping faster than the slope rises
  moveAmount.y = climb;
  moveAmount.x = std::cos(Rad(slopeAngle)) * d * SignOf(moveAmount.x);
  collisions.below = true;
  collisions.climbingSlope = true;
  collisions.slopeAngle = slopeAngle;
}

void Controller2D::HorizontalCollisions(glm::vec2& moveAmount) {
  // The facing side, so a body standing still still feels the wall it leans on.
  float dx = float(collisions.faceDir);
  float rayLength = std::abs(moveAmount.x) + skinWidth;
  // hit.distance includes skinWidth, so a ray for a tiny step would barely reach the surface.
  // Doubling the skin lets a resting body still detect a touching wall.
  if (std::abs(moveAmount.x) < skinWidth) rayLength = 2 * skinWidth;
  for (int i = 0; i < horizontalRayCount; ++i) {
    glm::vec2 origin = dx == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    origin.y += float(i) * horizontalRaySpacing;
    RaycastHit2D hit = Raycast2D(origin, {dx, 0}, rayLength, collisionMask);
    // A distance of 0 means the ray began inside the collider; using it would give a gap of
    // -skinWidth and move the body backwards.
    if (!hit || HitTagged(hit, "Through") || hit.distance == 0) continue;
    float slopeAngle = AngleFromUp(hit.normal);
    // Only the lowest ray can start a climb; higher rays meeting something see an obstacle or the
    // slope already being climbed.
    if (i == 0 && slopeAngle <= maxClimbAngle) {
      if (collisions.descendingSlope) {
        collisions.descendingSlope = false;
        // In a dip between two slopes DescendSlope has already bent the step, so the climb starts
        // again from the step as it was asked for.
        moveAmount = collisions.moveAmountOld;
      }
      // A new slope starts a little ahead: walk to its foot first, then up by what is left.
      float s = 0;
      if (slopeAngle != collisions.slopeAngleOld) {
        // With a step of 0.3 and a foot 0.1 away, 0.2 is left for the climb and the 0.1 is added
        // back afterwards.
        s = hit.distance - skinWidth;
        moveAmount.x -= s * dx;
      }
      ClimbSlope(moveAmount, slopeAngle);
      moveAmount.x += s * dx;
    }
    if (collisions.climbingSlope && slopeAngle <= maxClimbAngle) continue;
    moveAmount.x = (hit.distance - skinWidth) * dx;
    // Later rays reach only as far as this hit, so a more distant one cannot lengthen the step
    // again.
    rayLength = hit.distance;
    // A wall met on a slope shortens x, so the rise is worked out again from it: at 45 degrees an
    // x cut to 0.05 also rises 0.05. Otherwise the body would leave the slope while pressed
    // against the wall.
    if (collisions.climbingSlope)
      moveAmount.y = std::tan(Rad(collisions.slopeAngle)) * std::abs(moveAmount.x);
    collisions.left = dx == -1;
    collisions.right = dx == 1;
    Object& o = hit.collider->object();
    if (!IsWall(o)) continue;
    if (collisions.left) {
      collisions.wallleft = true;
      collisions.wallleftobj = Ref<Object>(&o);
    }
    if (collisions.right) {
      collisions.wallright = true;
      collisions.wallrightobj = Ref<Object>(&o);
    }
  }
}

void Controller2D::StepOffNarrow(const Collider2D& narrow) {
  float bodyX = transform().position().x, hitX = narrow.transform().position().x;
  float narrowWidth = narrow.WorldBounds().size().x;
  // A body 1 wide standing 0.1 to the right of a post 0.2 wide is shifted 0.1 + 0.1 + 0.5 = 0.7 to
  // the right. The shift is applied directly to the transform and leaves moveAmount as it was.
  float shift = std::abs(bodyX - hitX) + narrowWidth / 2 + coll->WorldBounds().size().x / 2;
  transform().Translate({SignOf(bodyX - hitX) * shift, 0, 0}, true);
  glm::vec2 size = narrow.WorldBounds().size();
  log::Info("JUST ON IT");
  log::Info("(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")");
  log::Info(narrow.object().name());
}

void Controller2D::VerticalCollisions(glm::vec2& moveAmount) {
  float dy = SignOf(moveAmount.y);
  if (dy == 1 && !IsCheckAbove) return;
  float rayLength = std::abs(moveAmount.y) + skinWidth;
  for (int i = 0; i < verticalRayCount; ++i) {
    glm::vec2 origin = dy == -1 ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    // The x already cut by the horizontal stage is added, so floor and ceiling are tested where
    // the body will end up.
    origin.x += float(i) * verticalRaySpacing + moveAmount.x;
    RaycastHit2D hit = Raycast2D(origin, {0, dy}, rayLength, collisionMask);
    if (!hit) continue;
    // Starting inside a one-way platform means the body is still passing through it, so it must
    // not be caught halfway.
    if (HitTagged(hit, "Through") &&
        (dy == 1 || hit.distance == 0 || collisions.fallingThroughPlatform))
      continue;
    // With rays 0.25 apart, anything narrower than 0.75 counts as too narrow. At least two rays
    // are needed for the spacing to serve as a measure.
    if (IsJustOnItDetect && verticalRayCount >= 2 &&
        hit.collider->WorldBounds().size().x < 3 * verticalRaySpacing) {
      StepOffNarrow(*hit.collider);
      continue;
    }
    moveAmount.y = (hit.distance - skinWidth) * dy;
    rayLength = hit.distance;
    // A ceiling met on a slope cuts y, and x follows along the slope: at 45 degrees a rise of 0.05
    // leaves 0.05 across.
    if (collisions.climbingSlope)
      moveAmount.x = moveAmount.y / std::tan(Rad(collisions.slopeAngle)) * SignOf(moveAmount.x);
    collisions.below = dy == -1;
    collisions.above = dy == 1;
    if (dy == -1) {
      if (HitTagged(hit, "Ice")) collisions.OnIce = true;
      collisions.standOnPlatform = Ref<Object>(&hit.collider->object());
    }
  }
  // Rays cast upward cannot see the floor, so ice under a rising body needs its own look downward.
  if (dy == 1) CheckIceBelowWhileRising(moveAmount, rayLength);
  if (collisions.climbingSlope) CheckSlopeAhead(moveAmount);
}

void Controller2D::CheckIceBelowWhileRising(const glm::vec2& moveAmount, float rayLength) {
  for (int i = 0; i < verticalRayCount; ++i) {
    glm::vec2 origin = raycastOrigins.bottomLeft;
    origin.x += float(i) * verticalRaySpacing + moveAmount.x;
    if (HitTagged(Raycast2D(origin, {0, -1}, rayLength, collisionMask), "Ice"))
      collisions.OnIce = true;
  }
}

// While climbing, looks from the new height for a surface of another angle and stops the step at
// its foot. The angle stored here becomes slopeAngleOld in the next step, which then climbs it
// without treating it as new.
void Controller2D::CheckSlopeAhead(glm::vec2& moveAmount) {
  float dx = SignOf(moveAmount.x);
  float rayLength = std::abs(moveAmount.x) + skinWidth;
  glm::vec2 origin = dx == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
  origin.y += moveAmount.y;
  RaycastHit2D hit = Raycast2D(origin, {dx, 0}, rayLength, collisionMask);
  if (!hit) return;
  float slopeAngle = AngleFromUp(hit.normal);
  if (slopeAngle == collisions.slopeAngle) return;
  moveAmount.x = (hit.distance - skinWidth) * dx;
  collisions.slopeAngle = slopeAngle;
}

// Runs before the translation, while the ray origins still match the body. A later hit replaces an
// earlier one, so higher rays win over lower ones and the right side over the left.
void Controller2D::IceAngleHandle() {
  const float rayLength = 20 * skinWidth;
  for (int dir : {-1, 1}) {
    for (int i = 0; i < horizontalRayCount; ++i) {
      glm::vec2 origin = dir == -1 ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
      origin.y += float(i) * horizontalRaySpacing;
      RaycastHit2D hit = Raycast2D(origin, {float(dir), 0}, rayLength, collisionMask);
      if (!hit || hit.distance == 0 || !HitTagged(hit, "Ice")) continue;
      float angle = AngleFromUp(hit.normal);
      if (angle >= maxClimbAngle) continue;
      collisions.OnIceAngle = angle;
      collisions.IceAngleDir = dir;
    }
  }
}

}  // namespace sg
