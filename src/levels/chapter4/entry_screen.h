// Where the title sends the player into chapter 4. It asks the phone for its gyroscope once,
// for every level of the chapter, and shows how to turn: one card with a gyroscope (tilt the
// phone), two without (the turn buttons, after the first). Then the first level, or the chapter
// menu once the chapter has been begun.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class LevelCtrl4_First : public Component {
 public:
  static void Describe(Schema<LevelCtrl4_First>& s);

  bool IsEnd = false;              // the screen is being left; later presses do nothing
  bool IsButtonPressOnce = false;  // without a gyroscope: the first card has been put away
  bool IsGyro = false;
  Ref<Object> ui1, ui2;  // the cards, each faded by its canvas group

  void Start() override;
  void Update() override;
  void OnButton();
  Routine LoadSecne(Object* ui);
};

}  // namespace sg
