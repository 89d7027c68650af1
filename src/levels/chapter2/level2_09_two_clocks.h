// Level 2-9: he is abroad for a season. Three pictures of her table, five days and some hours
// apart: in each, every thing on it tells something when touched, and in the first two one of
// the two clocks must be touched as well (to call at her hour). Between pictures the clock spins
// forward to the next moment; after the third the screen goes black and the success block runs.
#pragma once

#include <string>
#include <vector>

#include "levels/common/level_controller.h"

namespace sg {

class ClockController_29;
class ItemClickTrigger_29;

class LevelController_29 : public LevelController {
 public:
  static void Describe(Schema<LevelController_29>& s);

  bool IsWaitingPlayerInput = false;
  int ClickedItemNum = 0;
  int ItemNeedToClickNum = 0;
  Ref<Object> ObjContainer1, ObjContainer2, ObjContainer3;
  Ref<ClockController_29> ClockControl;
  Ref<Object> allblack;
  std::vector<Ref<ItemClickTrigger_29>> Items_1, Items_2, Items_3;
  Ref<ItemClickTrigger_29> clock1, clock2;
  Ref<Object> Text1, Text2_White, Text2_Black;
  Ref<Object> SnowMask2010, SnowMask2012;
  std::string MenuBlock = "MenuBlock1";
  std::string BlockName;
  float m_min = 0;

  void Start() override;
  void OnForeSayDone();
  void TalkDone();
  void OnItemClicked(const std::string& blockname);
  void OnClockClicked(const std::string& name);
  void TimeCalBak(float m) { m_min = m; }
  void AllBlackFadeOut();
  void AllBlackFadeIn();
  void NextLevel() override;
  void MyColorUpdate(Object& container, float r, float g, float b, float a);
  void MyColorFadeIn(Object& container, float time);
  void MyColorFadeOut(Object& container, float time);

  Routine MainHandle();
  Routine StartWaitForClick(std::vector<Ref<ItemClickTrigger_29>> items, bool IsClickClock1,
                            bool IsClickClock2);
  Routine ChangeTime(int targethour, int targetmin, float changetime, int extraday);

 private:
  // Every sprite on or below the container, each tweened with what lies below it.
  void FadeSprites(Object& container, glm::vec4 colour, float time);
  void ClearMenu();
};

}  // namespace sg
