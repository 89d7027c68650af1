// Level 2-8: the Ferris wheel. After two talks at its foot the player touches the wheel, and
// the ride begins: for 120 s the cabin turns up the wheel while the city below shifts in
// parallax, loses the day with the wheel's angle and lights lamp by lamp. After a last talk the
// story offers small talk about the view; the gesture is to touch her hand on the bench before
// the ride runs out. At 110 s the screen goes dark and at 115 s the failure runs, unless the
// outcome is already settled. Leaves for "level2-9", or ending 2 after talking, ending 1 after
// silence.
#pragma once

#include <vector>

#include "levels/common/level_controller.h"

namespace sg {

class Level3ClickableItem;

class LevelController_28 : public LevelController {
 public:
  static void Describe(Schema<LevelController_28>& s);
  void Start() override;

  bool IsWaitingPlayerInput = false;
  Ref<Object> allblack;
  Ref<Object> BG1container, BG2container, BG1_1;
  Ref<Level3ClickableItem> Wheel;
  Ref<Object> Bg_Building1, Bg_Building2, Bg_Moutain, TallBuilding, BG2_1;
  float Bg_Building1_SpeedFactor = 1, Bg_Building2_SpeedFactor = 1, Bg_Moutain_SpeedFactor = 1,
        TallBuilding_SpeedFactor = 1;
  Ref<Object> FarrisWheelRotateSpot;
  Ref<Object> FarrisWheel;
  glm::vec2 OriginalDeltaPos{0};
  glm::vec3 Bg_Building1_OringalPos{0}, Bg_Building2_OringalPos{0}, Bg_Moutain_OringalPos{0},
      TallBuilding_OringalPos{0};
  Ref<Object> lights_container1, lights_container2;
  Ref<Object> People1, People2, People_Breakup;
  std::vector<Ref<Object>> lights;
  bool IsEndGame = false;

  void OnForeSayDone();
  void TalkDone() { IsWaitingPlayerInput = false; }
  void ClickWheel();
  void OnGrilsHand();
  void OnGameDone() { IsEndGame = true; }
  void OnWheelMoveDone();
  void SunSet();
  void AllBlackFadeIn();
  void Breakup();
  void NextLevel() override;
  void MyColorFadeIn(Object* o, float time);
  void MyColorFadeOut(Object* o, float time);
  void MyColorTo(Object* o, float r, float g, float b, float a, float time);
  void SetNoColor(Object* o);

  glm::vec2 GetDeltaPosByFakeAngle(float angle) const;
  void CalculateFerrisWheelMove();
  void UpdateBgColor();

 private:
  Routine MainHandle();
  Routine WaitPlayer();
  Routine Talk(const char* block);
  Routine TurnOnAllLight(float time, float delay);
  Routine updateFerrisWheelMove();
  Routine BlackFadeInHandle(float t);
  void StartRide();
  void Run(const char* block);
  void CollectLights(const Ref<Object>& container);
};

}  // namespace sg
