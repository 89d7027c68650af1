// How the chapter ends by the ordinary way. The dinner ("level3-Dinner") on the balcony: the
// story knows the day he had and leads either to the ordinary ending or to a second morning.
// The redo ("level3-Redo"): the same cushion, the same ring; picked up, her phone's answer
// buttons bring only advice, and its lock ends the chapter with its first ending.
#pragma once

#include "levels/chapter3/phone_scene.h"

namespace sg {

class LevelController_3_Ending : public TalkWaitingLevel {
 public:
  static void Describe(Schema<LevelController_3_Ending>& s);
  void Start() override;

  Ref<Object> AllBlack;

  void OnForeSayDone() override;
  void ToEnding();
  void ToRedo();
  void NextLevel() override {}

 private:
  Routine MainHandle();
};

class LevelController_Redo : public PhoneSceneLevel {
 public:
  static void Describe(Schema<LevelController_Redo>& s);
  void Start() override;

  Ref<Object> allBlack2;  // the second dark, when the lock is pressed
  Ref<Object> EndTitle;   // "The second morning"

  void OnForeSayDone() override;
  void OnYesOrNoButtonPressed();
  void OnHiddenButton();
  void NextLevel() override {}

 private:
  Routine MainHandle();
  Routine ButtonPressedHandler();
  Routine HiddenButtonHandler();
  bool IgnoresButtons() const { return IsWaitingClick && IsWaitingTalk; }
};

// The ordinary ending ("Ending"), washing-up late at night: the story alone tells it, and the
// controller offers only what every level offers, to go back to the title at its end.
class LevelController_3_OrdinaryEnd : public TalkWaitingLevel {
 public:
  static void Describe(Schema<LevelController_3_OrdinaryEnd>& s);
};

}  // namespace sg
