// Level 1: her studio after class. While the opening talk runs, the player may notice the scarf
// on the chair: touching it before answering runs "Success", and her painting face gives way to
// a shy smile.
#pragma once

#include "levels/common/level_controller.h"

namespace sg {

class LevelController_1 : public HiddenMomentLevel {
 public:
  static void Describe(Schema<LevelController_1>& s);
  void Awake() override;

  void OnHidenObjClicked();
  void GirlsTeammatesLeave();
  void SaveDataFromGameControl() override;
  void NextLevel() override;

  Ref<Object> Teammate, GirlPainting, GirlSmiling;
};

}  // namespace sg
