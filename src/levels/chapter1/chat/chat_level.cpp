/*
 * Plays a chat as timed routines that add message bubbles and open answer menus. A question adds
 * the girl's bubble and runs a story block; a WaitForBoyAnswer routine opens the menu, waits while
 * IsWaitingAnswer holds, then sends the reply in pieces. Both sides' bubbles go through
 * AddTalkBubble, which picks the template and reports to OnBubbleAdded.
 */
#include "levels/chapter1/chat/chat_level.h"

#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/menu_dialog.h"
#include "engine/ui/ui_text.h"

namespace sg {

void ChatLevel::Describe(Schema<ChatLevel>& s) {
  s.Base<LevelController>();
  s.Field("BoyChatBubble", &ChatLevel::BoyChatBubble);
  s.Field("GirlChatBubble", &ChatLevel::GirlChatBubble);
  s.Operation("AddTalkBubble", &ChatLevel::AddTalkBubble);
  s.Operation("AnswerHandle1", &ChatLevel::AnswerHandle1);
  s.Operation("AnswerHandle2", &ChatLevel::AnswerHandle2);
  s.Operation("AnswerHandle3", &ChatLevel::AnswerHandle3);
  s.Operation("AnswerHandle4", &ChatLevel::AnswerHandle4);
  // Must match the names used below: GirlQuestionHandle runs WaittingAnswer, and OpenAnswerMenu
  // numbers the others by the option's place.
  s.RunsBlocks({"WaittingAnswer", "Answer1", "Answer2", "Answer3", "Answer4"});
}

void ChatLevel::ReadComplaintTexts() {
  ReadTexts({
      {&chatcontent_girl_1, "Level2.chatcontent_girl_1"},
      {&chatcontent_girl_2, "Level2.chatcontent_girl_2"},
      {&chatcontent_girl_3, "Level2.chatcontent_girl_3"},
      {&chatcontent_boy_1, "Level2.chatcontent_boy_1"},
      {&chatcontent_boy_2, "Level2.chatcontent_boy_2"},
      {&chatcontent_boy_3, "Level2.chatcontent_boy_3"},
      {&chatcontent_boy_4, "Level2.chatcontent_boy_4"},
      {&chatcontent_girl_4, "Level2.chatcontent_girl_4"},
      {&chatcontent_girl_5, "Level2.chatcontent_girl_5"},
      {&chatcontent_girl_6, "Level2.chatcontent_girl_6"},
      {&chatcontent_boy_5, "Level2.chatcontent_boy_5"},
      {&chatcontent_boy_6, "Level2.chatcontent_boy_6"},
  });
}

// Cuts at slashes and keeps empty pieces: "a/b" gives two, "a//b" three, and an empty text one
// empty piece, so the result never has zero pieces.
std::vector<std::string> SplitMessages(const std::string& text) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (size_t at; (at = text.find('/', from)) != std::string::npos; from = at + 1)
    pieces.push_back(text.substr(from, at - from));
  pieces.push_back(text.substr(from));
  return pieces;
}

// A key missing from the table leaves the member's present text as it is.
void ChatLevel::ReadTexts(std::initializer_list<LocalText> texts) {
  Localisation& table = Localisation::Get();
  for (const LocalText& t : texts)
    if (table.Has(t.key)) *t.text = table.Text(t.key);
}

const Template* ChatLevel::BubbleTemplate(int type) const {
  if (type == kBoyBubble) return BoyChatBubble.t;
  if (type == kGirlBubble) return GirlChatBubble.t;
  return nullptr;
}

void ChatLevel::AddTalkBubble(std::string message, int type) {
  const Template* t = BubbleTemplate(type);
  Object* container = BubbleContainer();
  Object* bubble = t && container ? Instantiate(*t, container) : nullptr;
  if (bubble)
    if (auto* text = bubble->GetInChildren<UIText>(true)) text->SetText(std::move(message));
  // Called even when no bubble was made, for want of a template or a container; the flag tells
  // which.
  OnBubbleAdded(type, bubble != nullptr);
}

Routine ChatLevel::GirlQuestionHandle(float wait, std::string message) {
  co_await Wait(wait);
  AddTalkBubble(std::move(message), kGirlBubble);
  if (mainflow) mainflow->ExecuteBlock("WaittingAnswer");
  co_await Wait(0.5);
}

// The message is taken by value because the routine needs it after the caller has moved on. With
// wait 2, "hi/there" shows bubbles at about 2 s and 4 s and ends at 4.5 s.
Routine ChatLevel::BoySayHandle(float wait, std::string message) {
  for (std::string& piece : SplitMessages(message)) {
    co_await Wait(wait);
    AddTalkBubble(std::move(piece), kBoyBubble);
  }
  co_await Wait(0.5);
}

void ChatLevel::OpenAnswerMenu(const std::vector<std::string>& options) {
  // Raised before the menu is looked for, so WaitForAnswer holds even with no menu, until the flag
  // is lowered.
  IsWaitingAnswer = true;
  MenuDialog* menu = Menu();
  if (!menu) return;
  menu->Show();
  menu->Clear();
  for (size_t i = 0; i < options.size(); ++i)
    menu->AddOption(
        {.text = options[i], .block = "Answer" + std::to_string(i + 1), .flowchart = mainflow});
}

// Looks once a frame, and ends at once if the flag is already down.
Routine ChatLevel::WaitForAnswer() {
  while (IsWaitingAnswer) co_await EndOfFrame();
}

Routine ChatLevel::WaitForBoyAnswer(bool IsMeetFriendCircle, std::string option1,
                                    std::string option2, std::string option3, std::string option4,
                                    std::string reply) {
  std::vector<std::string> options{option1, option2, option3};
  if (IsMeetFriendCircle) options.push_back(option4);  // as it stood when the menu opened
  OpenAnswerMenu(options);
  co_await WaitForAnswer();
  OnFourOptionAnswered();
  co_await BoySayHandle(2.0f, std::move(reply));
}

Routine ChatLevel::WaitForBoyAnswer(std::string option1, std::string option2, std::string reply1,
                                    std::string reply2) {
  OpenAnswerMenu({option1, option2});
  co_await WaitForAnswer();
  // Answernum is read only now, after the wait: 1 sends reply1, any other number reply2.
  co_await BoySayHandle(2.0f, Answernum == 1 ? std::move(reply1) : std::move(reply2));
}

Routine ChatLevel::WaitForBoyAnswer(std::string option1, std::string reply) {
  OpenAnswerMenu({option1});
  co_await WaitForAnswer();
  co_await BoySayHandle(2.0f, std::move(reply));
}

}  // namespace sg
