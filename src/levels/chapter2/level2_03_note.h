// A note of level 2-3. It flies in to its resting place, seen only inside the lamp's light (a
// sprite mask), and waits to be tapped; tapped, it shows everywhere and circles him for the
// rest of the level.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class LevelController_23;

class MelodyController_23 : public Component {
 public:
  static void Describe(Schema<MelodyController_23>& s);
  float melodyspeed = 1.5f;  // world units per second
  bool IsCanClick = false;
  bool IsClicked = false;
  Ref<LevelController_23> levelcontroll;

  void StartClick() { IsCanClick = true; }
  void StopMask();
  void StartPatrol();
  void Patrolcallback();
  void OnMouseDown() override;
};

}  // namespace sg
