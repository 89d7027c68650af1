// What the two scenes with her ringing phone share: the morning living room seen low, at the
// cushion where the phone buzzes; the player picks it up and the large phone comes into view.
// Also the colour steps every chapter-3 controller uses on its covers and drawings.
#pragma once

#include <glm/glm.hpp>

#include "levels/common/level_controller.h"

namespace sg {

// Colour steps of chapter 3's controllers; each reaches the object's children, and an absent
// object is left alone. The fades take the tween's own ease, which slows as it arrives.
class PhoneSceneLevel : public TalkWaitingLevel {
 public:
  static void Describe(Schema<PhoneSceneLevel>& s);

  Ref<Object> allBlack;
  Ref<Object> IphoneXSmall;  // his phone, put down on the cushion once he takes hers
  Ref<Object> Iphone7Big;    // hers, large: the call screen
  Ref<Object> Iphone7Small;  // hers on the cushion, buzzing
  Ref<Object> CamDownPos;
  Ref<Object> Ip7Pos;

  bool IsWaitingClick = false;
  void OnPlayerClick() { IsWaitingClick = false; }

 protected:
  // Waits until the player touches her small phone ("Iphone7s_small").
  Routine WaitForClick();
  // He takes her phone: the buzzing stops, his own goes down on the cushion, hers fades from it
  // and comes up large to its place in a second.
  Routine PickUpThePhone();
  void StartBuzzing();
};

}  // namespace sg
