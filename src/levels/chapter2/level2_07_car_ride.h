// Level 2-7: the drive. Parked by day, their thoughts fill the car in bubbles that the player can
// push about; at nightfall the car starts and the night city scrolls past the window until a
// Ferris wheel comes into view and the car stops. The story offers a way home, and the gesture
// is to touch the wheel instead ("SucessBlock"). The failure records 7 as the level where the
// chapter broke off.
#pragma once

#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class BGScroller;

class LevelController_27 : public TalkWaitingLevel {
 public:
  static void Describe(Schema<LevelController_27>& s);
  void Start() override;

  Ref<Object> DayObjContainer;
  Ref<Object> NightObjContainer;
  Ref<BGScroller> NightObj_Building, NightObj_Building2, NightObj_Light;
  float CarSpeed = 0;
  float NightObj_BuildingFactor = 0, NightObj_BuildingFactor2 = 0, NightObj_LightFactor = 0;
  std::vector<TemplateRef> ThoughtOrigins;
  Ref<Object> ThoughtCanvas;
  std::vector<Ref<Object>> Thoughts;
  std::vector<Ref<Object>> ThoughtGeneratePos;
  TemplateRef wheelobj;
  Ref<Object> wheelPos;
  Ref<Object> CarInside;
  std::string CarNightSprite;
  float wheelPosOringalWorlPos = 0;
  Ref<Object> AllBlack;
  bool IsLevelEnded = false;

  void OnForeSayDone() override;
  void GoodEndHandle();
  void BadEndHandle() { IsLevelEnded = true; }
  void BlackFadeOut();
  void BlackFadeIn();
  void NextLevel() override;
  void Addthought(const std::string& id, float changethoughttime, int GeneratePos);
  Routine CarSpeedTo(float targetSpeed, float accelerate);

 private:
  Routine MainHandle();
  Routine Talk(const char* block);
  void Nightfall();
  bool WheelInSight() const;
  void SpawnWheel();
  void Animate(const std::string& state);
};

}  // namespace sg
