// A platform of the console game: it falls down the screen at the speed the game gives it and
// takes the characters it touches along, through their own controllers, so a cat standing on it
// rides down and one under it is pushed out of the way.
#pragma once

#include <map>
#include <vector>

#include "levels/chapter4/platformer/raycast_controller.h"

namespace sg {

class Controller2D;

class PlatformController : public RaycastController {
 public:
  struct PassengerMovement {
    Ref<Object> transform;
    glm::vec3 velocity{0};
    bool standingOnPlatform = false;
    bool moveBeforePlatform = false;
  };

  int passengerMask = 0;  // layers of the characters it carries or pushes
  float speed = 0;        // downward, units per second
  float easeAmount = 0;
  std::vector<PassengerMovement> passengerMovement;
  std::map<const Object*, Ref<Controller2D>> passengerDictionary;

  static void Describe(Schema<PlatformController>& s);
  void Update() override;

  // Eased progress between two stops: x^a / (x^a + (1 - x)^a) with a = easeAmount + 1.
  float Ease(float x) const;
  // Raises the event named after the platform once for every ray that finds a rider on it.
  void JudgePlayerOn();

 private:
  glm::vec3 CalculatePlatformMovement() const;
  void CalculatePassengerMovement(glm::vec3 velocity);
  void MovePassengers(bool beforeMovePlatform);
};

}  // namespace sg
