// Level 5: the walk home along the river. While she says it is cold, his hand creeps towards
// hers; a touch before any answer and he simply takes it: the boy's hand stops, and a close-up
// of the two hands fades in and slides across while the closing talk begins.
#pragma once

#include "levels/common/level_controller.h"

namespace sg {

class LevelController_5 : public HiddenMomentLevel {
 public:
  static void Describe(Schema<LevelController_5>& s);
  void Awake() override;
  void Start() override;

  void IsReadyBeClicked() override;
  void OnHidenObjClicked();
  void SaveDataFromGameControl() override;

  Ref<Object> HandBackGround, Hand, Boy_Hand;

 protected:
  std::string NextScene() const override { return "level6"; }

 private:
  Routine EndLevelHandle();
  void PlayBoyHand(const char* state);
};

}  // namespace sg
