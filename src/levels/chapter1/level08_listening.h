// Level 8: weeks later, the same complaint in the same words as level 2. He can text his
// reasonable answers again, or the player can drag his figure along the road to her side
// (level08_drag_to_her.h). Once he is there his typed replies give way to spoken ones, she goes
// on talking, and the level succeeds; if he never arrives she sends only "......".
#pragma once

#include <string>

#include "levels/chapter1/chat/chat_level.h"

namespace sg {

class LevelController_8 : public ChatLevel {
 public:
  enum BubbleType { BoyBubble = kBoyBubble, GirlBubble = kGirlBubble, BoyBubble2 = 2 };

  static void Describe(Schema<LevelController_8>& s);

  bool IsCanBeClicked = false;
  bool IsAlreadyBeClicked = false;
  Ref<Object> Boy;
  TemplateRef BoyChatBubble2;  // what he says in person
  Ref<Object> TalkContent;
  bool IsBoyStayWithGirl = false;

  std::string chatcontent_boy_hidden_1 = "嗯嗯，是很气人呢";
  std::string chatcontent_boy_7 = "打工仔不敢得罪上司也是正常的喇/大家都是为了生活而已。";
  std::string chatcontent_boy_8 = "他们不是当事人/或许不是很了解情况，就不敢乱说喇";
  std::string chatcontent_boy_hidden_2 = "嗯嗯，是很气人呢";
  std::string chatcontent_girl_hidden_1 = "我今天还遇到这事呢...";
  std::string chatcontent_boy_hidden_3 = "嗯嗯，发生什么了呀？";
  std::string chatcontent_girl_hidden_2 = "还有呀...";
  std::string chatcontent_boy_hidden_4 = "嗯，我在听";
  std::string chatcontent_girl_hidden_3 = "还有还有";

  void IsReadyBeClicked();
  void OnMenuBeClicked() { IsAlreadyBeClicked = true; }
  void OnForeSayDone();
  void OnBoyStayWithGirls() { IsBoyStayWithGirl = true; }
  void LocalazationHandle() override;
  void SaveDataFromGameControl() override;

  // The two-answer menu of this level: when he is with her (already, or while it waits), the
  // answers go, "Happytalk" is raised, and 2 s later he says `hidden` in person instead.
  Routine WaitForBoyAnswer(std::string option1, std::string option2, std::string reply1,
                           std::string reply2, std::string hidden);

 protected:
  std::string NextScene() const override { return "level9"; }
  Object* BubbleContainer() const override { return TalkContent.get(); }
  const Template* BubbleTemplate(int type) const override;

 private:
  Routine MainHandle();
};

}  // namespace sg
