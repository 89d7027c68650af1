// Level 2-6: four rooms of their year, one after another. In each the player taps things, and
// each thing tells its memory; a room ends after so many memories (3, 4, 5, then every one), its
// things fade away over four seconds and the next room is there. After the last room the story
// says how it ended. A calendar or a phone drawn in several pieces counts as one thing.
#pragma once

#include <string>
#include <vector>

#include "levels/common/level_controller.h"

namespace sg {

class ItemClickTrigger_26;

class LevelController_26 : public LevelController {
 public:
  static void Describe(Schema<LevelController_26>& s);

  bool IsWaitingPlayerInput = false;
  int ClickedItemNum = 0;
  int ItemNeedToClickNum = 0;
  Ref<Object> ObjContainer1, ObjContainer2, ObjContainer3, ObjContainer4;
  std::vector<Ref<ItemClickTrigger_26>> Calendar1_Objs, Calendar2_Objs, Phone1_Objs, Phone2_Objs;
  Ref<Object> AllBlack;
  std::vector<ItemClickTrigger_26*> Items_1, Items_2, Items_3, Items_4;

  void Start() override;
  void OnForeSayDone();
  void TalkDone();
  void OnItemClicked(std::string blockname);
  void NextLevel() override;
  void LoadDataFromGameControl() override;
  void AllBlackFade();
  void AllBlackFadeIn();
  void MyColorFadeIn(Object& container, float time);
  void MyColorFadeOut(Object& container, float time);
  void MyColorUpdate(Object& container, const glm::vec4& colour);
  // One room: waits until its count of memories has been told, the last one to its end.
  Routine StartWaitForClick(std::vector<ItemClickTrigger_26*> items, int NewItemNeedToClickNum);

  // The memories a room can tell: each group of pieces once, every other thing once.
  static int TellableIn(const std::vector<ItemClickTrigger_26*>& items);

 private:
  Routine StageHandle();
  Routine Stage(const std::vector<ItemClickTrigger_26*>& items, int count, Ref<Object>& container);
  void ClearMenu();
  const std::vector<Ref<ItemClickTrigger_26>>* GroupOf(const std::string& name) const;
};

}  // namespace sg
