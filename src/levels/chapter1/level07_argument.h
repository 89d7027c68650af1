// Level 7: her room, the evening he forgot her exhibition. Bubbles rise from him and, a moment
// later, from her; left unanswered, each exchange comes later and smaller. The button lets him
// answer back, which starts the quarrel over, louder; the third answer back loses it. Fifteen
// seconds of his silence calm her: the bubbles fade and the two of them come apart, then
// together on the floor with tea. The options panel stops the clock while it is open.
#pragma once

#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class TalkBubbleController;

class LevelController_7 : public LevelController {
 public:
  enum class TalkState { Talklevel0 = 0, Talklevel1 = 1, Talklevel2 = 2 };

  static void Describe(Schema<LevelController_7>& s);
  void Start() override;
  void Update() override;

  void StartTalk();
  void AngryTalk();
  void AdjustParaByTalkCount();
  void TalkBoyBubble(float x, float y, float scale);
  void TalkGirlBubble(float x, float y, float scale);
  void BubbleDisappearHandle();
  void SaveDataFromGameControl() override;
  void OnGamePause() override;
  void OnGameStart() override;
  void BackToTitle() override;

  bool IsBubbleDisappeared = false;
  bool IsFailed = false;
  Ref<Object> GoodEnd;
  Ref<Object> Boy, Gril;
  TemplateRef Bubble_Boy_1, Bubble_Boy_2, Bubble_Boy_3;
  TemplateRef Bubble_Girl_1, Bubble_Girl_2, Bubble_Girl_3;
  Ref<Object> BoyBubblePos, GirlBubblePos;
  int TalkCount = 0;
  float LastTalkTime = 0;
  float LastPressButtonTime = 0;
  float TimePerTalk = 4;
  float TimeGirlTalkBack = 1;
  float TimeBeGood = 15;
  int SpriteOrder = 2;
  std::vector<Ref<TalkBubbleController>> talkbubbles;
  bool IsStartTalk = false;
  TalkState state = TalkState::Talklevel0;
  float TalkBubblScale = 1;

 protected:
  std::string NextScene() const override { return "level8"; }

 private:
  void Talkhandle();
  void Exchange();  // one boy bubble, and her answer a moment later
  void MakeBubble(const TemplateRef& bubble, const Ref<Object>& at, float x, float y, float scale);
  Routine GirlTalkBack(float x, float y, float scale);
  Routine EndLevelHandle();
  Routine MenuHandle();
  Routine FailHanlde();
  Routine ArgueHandle();
};

}  // namespace sg
