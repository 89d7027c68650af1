// The phone chat that levels 2 and 8 stage: her messages arrive one by one after set pauses, at
// fixed points an answer menu offers his replies, and the chosen reply goes out as one or more
// of his messages ("/" between them). Both controllers derive from this and say only how they
// differ: level 2 rings and scrolls, level 8 has a bubble for what he says in person.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class ChatLevel : public LevelController {
 public:
  static void Describe(Schema<ChatLevel>& s);

  // The kinds both levels share; level 8 adds a third.
  static constexpr int kBoyBubble = 0;
  static constexpr int kGirlBubble = 1;

  // Her complaint about her boss and his two replies to each part of it: level 8 repeats level
  // 2's lines word for word, so the player knows the answers are not the point.
  std::string chatcontent_girl_1 = "今天上司冲我发火了";
  std::string chatcontent_girl_2 = "但我这样做明明就是他给安排的";
  std::string chatcontent_girl_3 = "现在倒怪到我头上来了，你说气不气人？";
  std::string chatcontent_boy_1 = "上司的功劳下属的锅";
  std::string chatcontent_boy_2 = "可能是交流上出了问题而已";
  std::string chatcontent_boy_3 =
      "其实大部分上司都是一个样的/有功劳自己先领，有锅下属先背/别太放心上啦";
  std::string chatcontent_boy_4 =
      "可能是交流上出了问题而已喇/或许他不是有心的/你那么宽宏大量，就原谅他吧";
  std::string chatcontent_girl_4 = "还有呀";
  std::string chatcontent_girl_5 = "我的同事都不肯帮我作证是上司自己说错话";
  std::string chatcontent_girl_6 = "太没义气了!";
  std::string chatcontent_boy_5 = "打工仔不敢得罪上司也是正常";
  std::string chatcontent_boy_6 = "他们或许不是很了解情况呢";

  bool IsWaitingAnswer = false;
  int Answernum = 1;
  TemplateRef BoyChatBubble, GirlChatBubble;

  // One bubble of the given kind under the chat's container, showing the message.
  void AddTalkBubble(std::string message, int type);
  // One message of hers after `wait`; then the block "WaittingAnswer" runs.
  Routine GirlQuestionHandle(float wait, std::string message);
  // His messages: each piece between "/" after its own `wait`.
  Routine BoySayHandle(float wait, std::string message);

  // The film menu: three options, and the fourth only when `IsMeetFriendCircle` holds now.
  Routine WaitForBoyAnswer(bool IsMeetFriendCircle, std::string option1, std::string option2,
                           std::string option3, std::string option4, std::string reply);
  Routine WaitForBoyAnswer(std::string option1, std::string option2, std::string reply1,
                           std::string reply2);
  Routine WaitForBoyAnswer(std::string option1, std::string reply);

  void AnswerHandle1() { Answered(1); }
  void AnswerHandle2() { Answered(2); }
  void AnswerHandle3() { Answered(3); }
  void AnswerHandle4() { Answered(4); }

 protected:
  // The bubble template of a kind; null for a kind this level does not have.
  virtual const Template* BubbleTemplate(int type) const;
  // Where new bubbles go.
  virtual Object* BubbleContainer() const = 0;
  // After a bubble was asked for (`made` false when the kind had no template).
  virtual void OnBubbleAdded(int type, bool made) {}
  // After the film menu was answered, before his reply.
  virtual void OnFourOptionAnswered() {}

  // Replaces each text by the localisation table's text of its key, in this order; a key the
  // table does not know keeps the default.
  struct LocalText {
    std::string* text;
    const char* key;
  };
  static void ReadTexts(std::initializer_list<LocalText> texts);
  // The complaint's lines, under level 2's keys.
  void ReadComplaintTexts();

  // Opens the menu with these answers, each running the block "Answer1" .. "Answer4".
  void OpenAnswerMenu(const std::vector<std::string>& options);
  // Waits to the end of each frame until an answer handler has run.
  Routine WaitForAnswer();

 private:
  void Answered(int n) {
    Answernum = n;
    IsWaitingAnswer = false;
  }
};

// "a/b/c" into its messages, empty ones too ("a/" gives "a" and "").
std::vector<std::string> SplitMessages(const std::string& text);

}  // namespace sg
