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

  std::string chatcontent_girl_1 = "今天上司冲我发火了";
  std::string chatcontent_girl_2 = "但我这样做明明就是他给安排的";
  std::string chatcontent_girl_3 = "现在倒怪到我头上来了，你说气不气人？";
  std::string chatcontent_boy_1 = "上司的功劳下属的锅";
  std::string chatcontent_boy_2 = "可能是交流上出了问题而已";
  std::string chatcontent_boy_3 =
      "其实大部分上司都是一个样的/有功劳自己先领，有锅下属先背/别太放心上啦";
  std::string chatcontent_boy_4 =
      "可能是交流上出了问题而已喇/或许他不是有心的/你那么宽宏大量，就原谅他吧";
  std::string chatcontent_boy_hidden_1 = "嗯嗯，是很气人呢";
  std::string chatcontent_girl_4 = "还有呀";
  std::string chatcontent_girl_5 = "我的同事都不肯帮我作证是上司自己说错话";
  std::string chatcontent_girl_6 = "太没义气了!";
  std::string chatcontent_boy_5 = "打工仔不敢得罪上司也是正常";
  std::string chatcontent_boy_6 = "他们或许不是很了解情况呢";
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
