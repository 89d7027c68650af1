// Level 2: late at night on his phone. She writes about her boss and her colleagues; he picks
// his answers in three menus; then she suggests the cinema and a fourth menu offers films. Her
// favourite, the detective story, is on it only if he has opened her friend-circle page before
// the film menu opened. Liking every post there is an achievement of its own (level02_likes.h).
#pragma once

#include <string>
#include <vector>

#include "levels/chapter1/chat/chat_level.h"

namespace sg {

class UIImage;

class LevelController_2 : public ChatLevel {
 public:
  enum BubbleType { BoyBubble = kBoyBubble, GirlBubble = kGirlBubble };
  enum class ViewState { ChatView = 0, FriendCirlceView = 1 };

  static void Describe(Schema<LevelController_2>& s);
  void Start() override;

  bool IsCanBeClicked = false;
  Ref<Object> ChatView, FriendCircleView;
  Ref<Object> ChatButton, FriendCircleButton;
  Ref<Object> ChatContent;
  std::string Sprite_FriendCircle_On, Sprite_FriendCircle_Off, Sprite_Chat_On, Sprite_Chat_Off;
  bool IsMeetFriendCircle = false;
  bool IsChooseRightMovie = false;
  std::vector<Ref<UIImage>> FriendCircles;
  std::vector<std::string> FriendCircleSprites_ch_zn, FriendCircleSprites_ch_tw,
      FriendCircleSprites_ja, FriendCircleSprites_en, FriendCircleSprites_es,
      FriendCircleSprites_ru, FriendCircleSprites_it, FriendCircleSprites_pt,
      FriendCircleSprites_pl, FriendCircleSprites_ko, FriendCircleSprites_fr,
      FriendCircleSprites_de;
  std::string FriendCircleButton_On_chinese, FriendCircleButton_Off_chinese,
      FriendCircleButton_On_foreign, FriendCircleButton_Off_foreign;
  Ref<Object> RedDot;
  ViewState viewstate = ViewState::ChatView;

  std::string chatcontent_boy_7 = "打工仔不敢得罪上司也是正常的喇/大家都是为了生活而已";
  std::string chatcontent_boy_8 = "他们不是当事人/或许不是很了解情况，就不敢乱说喇";
  std::string chatcontent_girl_7 = "我还是不开心- -";
  std::string chatcontent_boy_9 = "要么周末我们一起出去玩一下吧？";
  std::string chatcontent_boy_10 = "要么周末我们一起出去玩一下/散散心好吗？";
  std::string chatcontent_girl_8 = "嗯";
  std::string chatcontent_girl_9 = "要不我们去看电影吧？";
  std::string Movie1 = "《废铁侠》(科幻)";
  std::string Movie2 = "《咒渊》(恐怖)";
  std::string Movie3 = "《撒娇女人最好运》(爱情喜剧)";
  std::string Movie4 = "《猫耳摩斯》(侦探)";
  std::string chatcontent_boy_11 = "最近这个电影我想应该不错，我们去看吧？";
  std::string chatcontent_girl_10 = "嗯嗯";
  std::string chatcontent_girl_11 = "我是猫耳摩斯的大粉丝呢!";
  std::string chatcontent_girl_12 = "全部小说都有读，这次电影化期待很久了!";
  std::string chatcontent_girl_13 = "一起去看吧!";
  std::string chatcontent_girl_14 = "嗯，好吧";
  std::string chatcontent_boy_12 = "那我们周末见";

  void IsReadyBeClicked();
  void OnForeSayDone();
  void OnChatButtonPressed();
  void OnFriendButtonPressed();
  void ScrollViewToBottom();
  void LocalazationHandle() override;
  void SaveDataFromGameControl() override;
  // The post pictures for a language code: the set of that code, or the English one.
  const std::vector<std::string>& PostPicturesFor(const std::string& language) const;

 protected:
  std::string NextScene() const override { return "level3"; }
  Object* BubbleContainer() const override { return ChatContent.get(); }
  void OnBubbleAdded(int type, bool made) override;
  void OnFourOptionAnswered() override { IsChooseRightMovie = Answernum == 4; }

 private:
  Routine MainHandle();
  void ShowTabs(const std::string& chat, const std::string& friendCircle);
};

}  // namespace sg
