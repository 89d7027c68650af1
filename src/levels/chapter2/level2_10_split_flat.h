// Level 2-10: the flat after he is back, split by a line down the middle: his things on the
// left, hers on the right. A thing answers a touch only while it stands wholly on its owner's
// side, so the player drags the line to and fro to look at each life in turn; once every thing
// has been touched the line slides back, she cries, and the story's "SucessBlock" runs. The
// story may instead take the hard word and start the break-up (level2_10_break_up.cpp): a chain
// of menus that resist the player, a heart to drag back, and "FailBlock".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/common/level_controller.h"

namespace sg {

class ItemClickTrigger_210;
class MiddleLine_210;
class PostProcessProfile;

class LevelController_210 : public TalkWaitingLevel {
 public:
  using ExtraHandle = std::function<void()>;
  static void Describe(Schema<LevelController_210>& s);

  bool IsWaitingPlayerInput = false;
  bool IsHeartOnPosition = false;
  bool IsCanDragHeart = false;
  bool IsHeartMoving = false;
  int ClickedItemNum = 0;
  int ItemNeedToClickNum = 0;
  Ref<Object> allBlack;
  Ref<Object> ObjContainer;
  std::vector<Ref<ItemClickTrigger_210>> items;  // every thing of both sides, found at creation
  Ref<MiddleLine_210> line;
  Ref<Object> GirlNormal, GirlCry, GirlSmileCry;
  Ref<Object> BoyNormal, BoySmileCry;
  Ref<ItemClickTrigger_210> Calendar1, Calendar2;  // one calendar on each side: one thing
  Ref<PostProcessProfile> posteffect;
  Ref<Object> FakeOptionContainer;
  Ref<Object> HeartContainer;  // carries the canvas group the heart fades in with
  Ref<Object> Heart;
  glm::vec3 HeartOriginPos{0};
  std::vector<Ref<Object>> FakeOptions;
  std::string MenuBlock = "MenuBlock_start";
  float PostValue = 0;
  float PostValue_Target = 0;
  float PostValueChangeSpeed = 0.1f;  // strength per second
  bool IsOptionClicked = false;
  RoutineHandle mainline;

  void Start() override;
  void Update() override;

  void OnForeSayDone() override;
  void TalkDone() override;
  void OnItemClicked(std::string blockname);
  void StartBreakUpLine();
  void BlackFade();
  void NextLevel() override;
  void MyFadeIn(Object* object, float time);
  void MyFadeOut(Object* object, float time);
  void MySetNoColor(Object* object);

  // ---- The break-up (level2_10_break_up.cpp)
  void MenuCalBack() { IsWaitingPlayerInput = false; }
  void OnOptionClicked() { IsOptionClicked = true; }
  void UpdateButtonPos(glm::vec3 position);
  void Extrahandle2();
  void Extrahandle3();
  void Extrahandle4();
  void Extrahandle5();
  void Extrahandle6();
  void CleanMentalDirt();
  void UpdatePostValue(float value);
  void FakeOptionPopUp();
  void SetAllFakeOptionFade();
  // The heart's drift, each frame after the screen effects.
  void updateHeart();

  Routine MainHandle();
  Routine StartWaitForClick(std::vector<Ref<ItemClickTrigger_210>> all);
  Routine BreakUpHandle();
  Routine EscapeButtonHandle(glm::vec3 EscapePos);
  Routine StartWaitForPlayerNextMenu(std::string nextblock, ExtraHandle handle);
  Routine FakeOptionPopupRountine();
  Routine FakeOptionFadeOutRountine();
  Routine StartWaitForDragHeart();

 private:
  void RunBlock(const std::string& name);
  // The first answer button's scale and the distortion it deepens to, for Extrahandle3 to 6.
  void Shrink(float scale, float distortion);
  // The screen effects' strength moved toward its target by this frame's share.
  void StepPostValue();
};

}  // namespace sg
