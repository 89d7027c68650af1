/*
 * Plays the chat as one coroutine that sends her messages, waits at the answer menus and branches
 * on the film he picks. Meanwhile the two tab buttons swap the chat and the friend-circle page,
 * and opening that page sets the flag the coroutine hands to the film menu. OnForeSayDone starts
 * the coroutine, whose last step runs the flowchart's "EndBlock". A language change refills the
 * texts and pictures that both sides use.
 */
#include "levels/chapter1/level02_phone_chat.h"

#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/menu_dialog.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll_view.h"

namespace sg {

namespace {
using L2 = LevelController_2;
// Each language's post pictures, by code; every code not listed shows the English set.
struct PostSet {
  const char* code;
  // A pointer to member, so one table can serve the schema fields, the size check and the lookup
  // by language.
  std::vector<std::string> L2::* field;
  const char* name;
};
// A further language needs its vector in the class and a row here; Describe and PostPicturesFor
// then pick it up by themselves.
constexpr PostSet kPostSets[] = {
    {"zh-CN", &L2::FriendCircleSprites_ch_zn, "FriendCircleSprites_ch_zn"},
    {"zh-TW", &L2::FriendCircleSprites_ch_tw, "FriendCircleSprites_ch_tw"},
    {"ja", &L2::FriendCircleSprites_ja, "FriendCircleSprites_ja"},
    {"en", &L2::FriendCircleSprites_en, "FriendCircleSprites_en"},
    {"es", &L2::FriendCircleSprites_es, "FriendCircleSprites_es"},
    {"ru", &L2::FriendCircleSprites_ru, "FriendCircleSprites_ru"},
    {"it", &L2::FriendCircleSprites_it, "FriendCircleSprites_it"},
    {"pt", &L2::FriendCircleSprites_pt, "FriendCircleSprites_pt"},
    {"pl", &L2::FriendCircleSprites_pl, "FriendCircleSprites_pl"},
    {"ko", &L2::FriendCircleSprites_ko, "FriendCircleSprites_ko"},
    {"fr", &L2::FriendCircleSprites_fr, "FriendCircleSprites_fr"},
    {"de", &L2::FriendCircleSprites_de, "FriendCircleSprites_de"},
};

// A missing holder, or one without a UIImage, is skipped silently.
void ShowSprite(Object* holder, const std::string& sprite) {
  if (UIImage* image = holder ? holder->Get<UIImage>() : nullptr) image->SetSprite(sprite);
}
}  // namespace

void LevelController_2::Describe(Schema<LevelController_2>& s) {
  s.Base<ChatLevel>();
  s.Field("ChatView", &L2::ChatView);
  s.Field("FriendCircleView", &L2::FriendCircleView);
  s.Field("ChatButton", &L2::ChatButton);
  s.Field("FriendCircleButton", &L2::FriendCircleButton);
  s.Field("ChatContent", &L2::ChatContent);
  s.Field("Sprite_FriendCircle_On", &L2::Sprite_FriendCircle_On);
  s.Field("Sprite_FriendCircle_Off", &L2::Sprite_FriendCircle_Off);
  s.Field("Sprite_Chat_On", &L2::Sprite_Chat_On);
  s.Field("Sprite_Chat_Off", &L2::Sprite_Chat_Off);
  s.Field("FriendCircles", &L2::FriendCircles);
  for (const PostSet& set : kPostSets) s.Field(set.name, set.field);
  s.Field("FriendCircleButton_On_chinese", &L2::FriendCircleButton_On_chinese);
  s.Field("FriendCircleButton_Off_chinese", &L2::FriendCircleButton_Off_chinese);
  s.Field("FriendCircleButton_On_foreign", &L2::FriendCircleButton_On_foreign);
  s.Field("FriendCircleButton_Off_foreign", &L2::FriendCircleButton_Off_foreign);
  s.Field("RedDot", &L2::RedDot);
  s.Operation("IsReadyBeClicked", &L2::IsReadyBeClicked);
  s.Operation("OnForeSayDone", &L2::OnForeSayDone);
  s.Operation("OnChatButtonPressed", &L2::OnChatButtonPressed);
  s.Operation("OnFriendButtonPressed", &L2::OnFriendButtonPressed);
  s.Operation("ScrollViewToBottom", &L2::ScrollViewToBottom);
  s.RunsBlocks({"EndBlock"});
  // Every language's set must have a picture for each post; a short one would leave posts
  // showing another language's pictures, or none.
  s.Check([](const L2& c, const Value& at, Resolver& r) {
    // Only a set that is too short fails: with 5 posts, 4 pictures are reported and 6 pass, since
    // LocalazationHandle ignores the extra ones. The error points at the set's own entry if the
    // data has one, otherwise at the whole component.
    for (const PostSet& set : kPostSets)
      if ((c.*set.field).size() < c.FriendCircles.size())
        r.Fail(at.Has(set.name) ? at[set.name] : at,
               std::string(set.name) + " has " + std::to_string((c.*set.field).size()) +
                   " pictures for " + std::to_string(c.FriendCircles.size()) + " posts");
  });
}

void LevelController_2::Start() {
  DeafualtStartHandle();
  auto& game = GameController::instance();
  game.UnLockAlbum(1, 1);  // his phone in the dark
  game.UnLockAlbum(1, 2);  // her page
}

void LevelController_2::IsReadyBeClicked() {
  log::Info("IsReadyBeClicked");
  IsCanBeClicked = true;
}

// Meant to run once per level: each call starts another MainHandle, and two of them would mix
// their messages and menus.
void LevelController_2::OnForeSayDone() { StartRoutine(MainHandle()); }

void LevelController_2::SaveDataFromGameControl() {
  GameController::instance().IsChapter2_Movie_Success = IsChooseRightMovie;
}

// Her bad day, as it arrives. Each text is read as its step starts, so a change of language
// during the chat shows from the next message on.
Routine LevelController_2::MainHandle() {
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_1);
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_2);
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_3);
  // The first two texts are the short options in the menu, the last two the replies sent for them,
  // in the same order. With the default texts either reply has two "/" and so goes out as three
  // messages.
  co_await WaitForBoyAnswer(chatcontent_boy_1, chatcontent_boy_2, chatcontent_boy_3,
                            chatcontent_boy_4);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_4);
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_5);
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_6);
  co_await WaitForBoyAnswer(chatcontent_boy_5, chatcontent_boy_6, chatcontent_boy_7,
                            chatcontent_boy_8);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_7);
  // The form with a single option: the menu offers chatcontent_boy_9, and chatcontent_boy_10 is
  // what he sends, two messages by default.
  co_await WaitForBoyAnswer(chatcontent_boy_9, chatcontent_boy_10);
  co_await GirlQuestionHandle(3.0f, chatcontent_girl_8);
  co_await GirlQuestionHandle(3.0f, chatcontent_girl_9);
  // The flag is passed by value when this step starts, so a visit to her page while the menu is
  // already open does not add the fourth film.
  co_await WaitForBoyAnswer(IsMeetFriendCircle, Movie1, Movie2, Movie3, Movie4, chatcontent_boy_11);
  // OnFourOptionAnswered has set this by now, from Answernum == 4; any other film takes the short,
  // slower answer.
  if (IsChooseRightMovie) {
    co_await GirlQuestionHandle(0.5f, chatcontent_girl_10);
    co_await GirlQuestionHandle(0.5f, chatcontent_girl_11);
    co_await GirlQuestionHandle(0.5f, chatcontent_girl_12);
    co_await GirlQuestionHandle(0.5f, chatcontent_girl_13);
  } else {
    co_await GirlQuestionHandle(5.0f, chatcontent_girl_14);
  }
  co_await Wait(1.0);
  // Added directly, without a menu or BoySayHandle, so this text becomes one bubble and a "/" in a
  // translation would not split it.
  AddTalkBubble(chatcontent_boy_12, BoyBubble);
  co_await Wait(1.0);
  if (mainflow) mainflow->ExecuteBlock("EndBlock");
}

void LevelController_2::OnBubbleAdded(int type, bool made) {
  // Only her messages ring, and only if a bubble was really made. The scroll below follows for his
  // messages too, 0.1 seconds later and not within this call.
  if (made && type == GirlBubble) MySEController::instance().PlaySE(AudioKey::Level2_Yappa);
  Invoke("ScrollViewToBottom", 0.1);
}

void LevelController_2::ScrollViewToBottom() {
  if (auto* scroll = ChatView ? ChatView->GetInChildren<UIScrollView>(true) : nullptr)
    scroll->ScrollToBottom();
}

void LevelController_2::ShowTabs(const std::string& chat, const std::string& friendCircle) {
  ShowSprite(ChatButton.get(), chat);
  ShowSprite(FriendCircleButton.get(), friendCircle);
}

// Acts only when coming from the chat, so pressing the tab twice does nothing more. The chat
// coroutine does not look at viewstate, so her messages keep arriving while the page is open.
void LevelController_2::OnFriendButtonPressed() {
  if (viewstate != ViewState::ChatView) return;
  viewstate = ViewState::FriendCirlceView;
  if (ChatView) ChatView->SetActive(false);
  if (FriendCircleView) FriendCircleView->SetActive(true);
  ShowTabs(Sprite_Chat_Off, Sprite_FriendCircle_On);
  if (RedDot) RedDot->SetActive(false);
  // An open menu is only hidden: IsWaitingAnswer stays true, so the coroutine goes on waiting and
  // OnChatButtonPressed can show the same menu again.
  if (IsWaitingAnswer)
    if (MenuDialog* menu = Menu()) menu->SetVisible(false);
  // Not cleared on the way back, so a single visit before the film menu is enough.
  IsMeetFriendCircle = true;
}

void LevelController_2::OnChatButtonPressed() {
  if (viewstate != ViewState::FriendCirlceView) return;
  viewstate = ViewState::ChatView;
  if (ChatView) ChatView->SetActive(true);
  if (FriendCircleView) FriendCircleView->SetActive(false);
  ShowTabs(Sprite_Chat_On, Sprite_FriendCircle_Off);
  if (IsWaitingAnswer)
    if (MenuDialog* menu = Menu()) menu->SetVisible(true);
}

// The code must match a row exactly: "zh" alone is neither "zh-CN" nor "zh-TW" and gets the
// English pictures. The result refers to this controller's own vector and is not a copy.
const std::vector<std::string>& LevelController_2::PostPicturesFor(
    const std::string& language) const {
  for (const PostSet& set : kPostSets)
    if (language == set.code) return this->*set.field;
  return FriendCircleSprites_en;
}

// Overwrites the text fields in place. MainHandle reads them step by step, so a call in the middle
// of the chat affects the messages still to come, while nothing here rewrites bubbles already
// shown.
void LevelController_2::LocalazationHandle() {
  LevelController::LocalazationHandle();
  ReadComplaintTexts();
  ReadTexts({
      {&chatcontent_boy_7, "Level2.chatcontent_boy_7"},
      {&chatcontent_boy_8, "Level2.chatcontent_boy_8"},
      {&chatcontent_girl_7, "Level2.chatcontent_girl_7"},
      {&chatcontent_boy_9, "Level2.chatcontent_boy_9"},
      {&chatcontent_boy_10, "Level2.chatcontent_boy_10"},
      {&chatcontent_girl_8, "Level2.chatcontent_girl_8"},
      {&chatcontent_girl_9, "Level2.chatcontent_girl_9"},
      {&Movie1, "Level2.movie1"},
      {&Movie2, "Level2.movie2"},
      {&Movie3, "Level2.movie3"},
      {&Movie4, "Level2.movie4"},
      {&chatcontent_boy_11, "Level2.chatcontent_boy_11"},
      {&chatcontent_girl_10, "Level2.chatcontent_girl_10"},
      {&chatcontent_girl_11, "Level2.chatcontent_girl_11"},
      {&chatcontent_girl_12, "Level2.chatcontent_girl_12"},
      {&chatcontent_girl_13, "Level2.chatcontent_girl_13"},
      {&chatcontent_girl_14, "Level2.chatcontent_girl_14"},
      {&chatcontent_boy_12, "Level2.chatcontent_boy_12"},
  });

  const std::string language = Localisation::Get().language();
  // The tab picture exists in two versions only: both Chinese codes share one, and the other
  // languages, "ja" and "ko" included, use the foreign one.
  bool chinese = language == "zh-CN" || language == "zh-TW";
  // Both states are stored, not just the one shown below, because ShowTabs takes its pictures from
  // these fields at the next tab press.
  Sprite_FriendCircle_On = chinese ? FriendCircleButton_On_chinese : FriendCircleButton_On_foreign;
  Sprite_FriendCircle_Off =
      chinese ? FriendCircleButton_Off_chinese : FriendCircleButton_Off_foreign;
  ShowSprite(FriendCircleButton.get(), Sprite_FriendCircle_Off);  // whichever page is shown

  const std::vector<std::string>& pictures = PostPicturesFor(language);
  // Stops at the shorter list, and a post that is gone is skipped without shifting the pictures of
  // the others.
  for (size_t i = 0; i < FriendCircles.size() && i < pictures.size(); ++i)
    if (FriendCircles[i]) FriendCircles[i]->SetSprite(pictures[i]);
}

}  // namespace sg
