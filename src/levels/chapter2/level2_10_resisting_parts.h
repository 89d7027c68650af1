// The small pieces of level 2-10's break-up that work against the player: the watcher that
// sees a touch land on the first answer even while that answer refuses it, the fake answers
// that fade when touched or passed over, the heart that drifts off and must be dragged home,
// and the camera that shakes.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class LevelController_210;

// Where an object of the break-up's canvas stands: its anchored position from the middle of its
// parent (reference pixels) when it has a rectangle, else its plain local position.
glm::vec3 CanvasLocalPosition(const Object& o);
void SetCanvasLocalPosition(Object& o, glm::vec3 p);

// Raises "TouchOption" when a single finger lands on the object named "OptionButton0".
class DetectTouchOnButton : public Component {
 public:
  static void Describe(Schema<DetectTouchOnButton>&) {}
  void Update() override;
};

// One fake answer. It takes no notice of the pointer until `StartDetectMouse` (its pop-up
// animation calls it once it has landed); then a touch, or the pointer passing over it, sets
// its animator's "IsFade", and the fade's end calls `KillSelf`.
class FakeMenu : public Component, public UIPointerHandler {
 public:
  static void Describe(Schema<FakeMenu>& s);
  bool IsDetectMouse = false;

  void StartDetectMouse() { IsDetectMouse = true; }
  void KillSelf();
  void OnPointerClick(const UIPointer&) override { Fade(); }
  void OnPointerEnter(const UIPointer&) override { Fade(); }
  void Fade();
};

// The heart on the break-up's canvas. Held by a press while the level lets it be dragged, it
// follows the finger at half the finger's speed; every release shakes the camera.
class HeartDraw210 : public Component, public UIPointerHandler {
 public:
  static void Describe(Schema<HeartDraw210>& s);
  Ref<LevelController_210> levelControl;
  bool IsMouseOn = false;

  void OnPointerDown(const UIPointer&) override { Grab(); }
  void OnMouseDown() override { Grab(); }
  void Update() override;
  void Grab();
};

// Sets its animator's "shake" trigger whenever "CameraShake" is raised.
class CameraShake : public Component {
 public:
  static void Describe(Schema<CameraShake>& s);
  Ref<Object> anime;  // kept for the scene; the shake plays on this object's own animator

  void Start() override;
  void Shake();
};

}  // namespace sg
