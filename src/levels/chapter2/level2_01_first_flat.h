// Level 2-1: their first flat, she facing her radio, he facing his TV. After the opening talk
// the player taps her and she says hello; then he is dragged along the sofa to her side, and
// after a little while together the story's "Success" block runs. The story may instead end it
// badly: he turns back to the match, and the chapter breaks off here.
#pragma once

#include "levels/common/level_controller.h"

namespace sg {

class DropItemController_21;
class GirlController_21;

class LevelController_21 : public HiddenMomentLevel {
 public:
  static void Describe(Schema<LevelController_21>& s);
  void Start() override;

  bool IsBoyStayWithGirl = false;
  bool IsWaitingForSay = false;
  Ref<DropItemController_21> Boy;
  Ref<GirlController_21> Girl;
  Ref<Object> AllBlack;

  void OnForeSayDone();
  void SayingIsDone() { IsWaitingForSay = false; }
  void FaceToGirl();
  void OnBadEnd();
  void BadEnd();
  void BlackFade();
  void OnBoyStayWithGirls();
  // Waits, runs "WaittingAnswer", waits half a second; `content` is not used. Kept for scenes
  // that want a question after a pause: nothing in this level starts it.
  Routine GirlQuestionHandle(float waitTime, std::string content);

 protected:
  std::string NextScene() const override { return "level2-2"; }

 private:
  Routine MainHandle();
  Routine GoodEndHandle();
};

}  // namespace sg
