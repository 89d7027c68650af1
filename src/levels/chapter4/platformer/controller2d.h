// Moves a character of the console game: a step asked for is cut against what the box's rays
// meet. Slopes up to 60 degrees are climbed and followed down; one-way platforms ("Through")
// stop a body only from above; ice and the walls a character can slide on are reported in
// `collisions`, which the player reads after every step.
#pragma once

#include "levels/chapter4/platformer/raycast_controller.h"

namespace sg {

class Controller2D : public RaycastController {
 public:
  struct CollisionInfo {
    bool above = false, below = false, left = false, right = false;
    bool wallleft = false, wallright = false;
    Ref<Object> wallleftobj, wallrightobj;  // the last walls touched; kept between steps
    Ref<Object> standOnPlatform;            // the last thing stood on; kept between steps
    bool OnIce = false;
    float OnIceAngle = 0;
    int IceAngleDir = 0;
    bool climbingSlope = false, descendingSlope = false;
    float slopeAngle = 0, slopeAngleOld = 0;
    glm::vec2 moveAmountOld{0};
    int faceDir = 1;
    bool fallingThroughPlatform = false;

    // A new step: the contacts and slope of the last one are forgotten, its slope kept as old.
    void Reset();
  };

  float fallingThroughPlatformResetTimer = 0.1f;
  float maxClimbAngle = 60;
  float maxDescendAngle = 60;
  CollisionInfo collisions;
  glm::vec2 playerInput{0};
  bool IsJustOnItDetect = true;
  bool IsCheckAbove = true;

  static void Describe(Schema<Controller2D>& s);

  // Moves by at most `moveAmount` and returns the x of the move made.
  float Move(glm::vec2 moveAmount, glm::vec2 input, bool standingOnPlatform);
  float Move(glm::vec2 moveAmount, bool standingOnPlatform) {
    return Move(moveAmount, {0, 0}, standingOnPlatform);
  }
  void ResetFallingThroughPlatform() { collisions.fallingThroughPlatform = false; }

 protected:
  void OnStart() override;

 private:
  void DescendSlope(glm::vec2& moveAmount);
  void HorizontalCollisions(glm::vec2& moveAmount);
  void VerticalCollisions(glm::vec2& moveAmount);
  void ClimbSlope(glm::vec2& moveAmount, float slopeAngle);
  void IceAngleHandle();
  // Steps off a thing too narrow to stand on (a post, a spike's tip) instead of landing on it.
  void StepOffNarrow(const Collider2D& narrow);
  void CheckIceBelowWhileRising(const glm::vec2& moveAmount, float rayLength);
  void CheckSlopeAhead(glm::vec2& moveAmount);
};

}  // namespace sg
