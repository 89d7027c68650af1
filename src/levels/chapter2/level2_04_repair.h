// Level 2-4: her grandmother's music box has stopped, and he mends it at the kitchen table while
// she watches. The player turns the box with a finger and taps the part that blinks: the lid,
// the spring key, the screwdriver she fetches, the stop valve and last the tiny piano. Between
// the steps the box turns to show what the part does, and the camera rises to the two of them
// for a few words and comes back down to the box.
#pragma once

#include "levels/common/level_controller.h"

namespace sg {

class JiePaiQiController;
class MusicBoxPart;
class RotateByMouse;

class LevelController_24 : public LevelController {
 public:
  static void Describe(Schema<LevelController_24>& s);

  bool IsPlayerTriggered = false;
  glm::vec3 OpenCaseRotation{3.705f, 146.655f, -0.701f};
  glm::vec3 RotateFaTiaoRotation{2.746f, 211.84f, 2.176f};
  glm::vec3 RemoveZuZhiQiRotation{-63.864f, 207.299f, 4.939f};
  Ref<JiePaiQiController> JiePaiQi;
  Ref<Object> CameraUpPos;
  Ref<RotateByMouse> rotateByMouse;
  Ref<MusicBoxPart> gaizi, fatiao, zuzhiqi, dirver, piano;
  Ref<Object> girl_normal, girl_talk, girl_cry, girl_smile;
  Ref<Object> dirver_close;
  Ref<Object> allBlack;
  glm::vec3 CameraOriginPos{0};

  void Start() override;
  void OnForeSayDone();
  void PlayerTrigged() { IsPlayerTriggered = true; }
  void SaveDataFromGameControl() override;
  void NextLevel() override;
  void WalkAway();
  void ComeBack();
  void BlackFadeOut();
  void BlackFadeIn();
  // Clears the flag first, so a call that came before the wait began does not count.
  Routine WaitForPlayerTriggered();

 private:
  Routine RepairHandle();
  Routine Talk(const char* block);
  Routine FindPart(const Ref<MusicBoxPart>& part, bool rotating);
  void FoundPart(const Ref<MusicBoxPart>& part, bool rotating);
  Routine TurnBox(glm::vec3 view, const char* key);
  Routine MoveCamera(glm::vec3 to);
};

}  // namespace sg
