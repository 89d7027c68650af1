// Level 6: the café, and what the two of them both love. Six thoughts float round each of them;
// touching one of his and then the matching one of hers (or the other way round) lets the pair
// speak in talk bubbles. The deepest three of each are hidden until two fingers spread on the
// screen (the mouse wheel on a desktop): the café darkens and those clouds open, and they close
// again slowly once the fingers pinch. Matching the last three pairs runs "Success".
#pragma once

#include <string>
#include <vector>

#include "engine/input/spread_gesture.h"
#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class CommonPointController;

class LevelController_6 : public LevelController {
 public:
  struct MatchUpBubblContent {
    std::string boycontent, girlcontent;
  };

  static void Describe(Schema<LevelController_6>& s);
  void Start() override;
  void Update() override { ScrollCheckHandle(); }
  void OnDestroy() override;

  void LocalazationHandle() override;
  void PointClickedHandle(const std::string& name);
  bool IsCanMatchUp(bool newIsBoy, bool rememberedIsBoy, int newId, int rememberedId);
  void TalkBubbleHandle(int id, bool isBoy);
  void IsReadyBeClicked() { IsReadyBeClick = true; }
  void OnMenuBeClicked() {}
  void SaveDataFromGameControl() override;
  void BackToTitle() override;

  std::vector<Ref<Object>> BoyPoints, GirlPoints;
  Ref<Object> TalkContent;
  TemplateRef TalkBubbleBoy, TalkBubbleGirl;
  Ref<Object> BlackEffect;
  std::vector<bool> IsMatchUpDone;
  Ref<Object> PointAlreadyBeSelected;
  bool IsBoyPointAlreadyBeSelected = false;
  int Int_PointAlreadyBeSelected_Id = 0;
  float zoomFactor = 0;
  std::vector<MatchUpBubblContent> bubblecontents;
  std::string boytalkcontent_1 = "猫咪真的太可爱了...";
  std::string boytalkcontent_2 = "游戏是交互的艺术...";
  std::string boytalkcontent_3 = "音乐可以洗涤心灵...";
  std::string boytalkcontent_4 = "想成为一个独立游戏开发者...";
  std::string boytalkcontent_5 = "我要成为一个不让妻子伤心的丈夫...";
  std::string boytalkcontent_6 = "人应该努力让他的一生变得精彩...";
  std::string girltalkcontent_1 = "有喵万事足...";
  std::string girltalkcontent_2 = "它包含的可能性让人着迷...";
  std::string girltalkcontent_3 = "梦想在海滩旁弹着吉他...";
  std::string girltalkcontent_4 = "做出能被称为艺术品的作品...";
  std::string girltalkcontent_5 = "我要成为一个能支持丈夫的妻子...";
  std::string girltalkcontent_6 = "生命有限，应该珍惜和最爱相处的时间...";
  bool IsReadyBeClick = false;

 protected:
  std::string NextScene() const override { return "level7"; }

 private:
  static constexpr int kPairs = 6;  // the texts and the success test need pairs 0 to 5
  void MatchUpHandle(CommonPointController& point, CommonPointController& remembered);
  Routine TalkBubble(int id);
  // Kept for scene data that wants the closing talk after a pause; nothing here starts it.
  Routine EndLevelHandle();
  void ScrollCheckHandle();
  std::vector<CommonPointController*> Points() const;  // his, then hers
  std::vector<std::string*> Texts();                   // his six, then her six

  SpreadGesture spread_;
  bool successRun_ = false;  // "Success" runs once, however the matches go on
};

}  // namespace sg
