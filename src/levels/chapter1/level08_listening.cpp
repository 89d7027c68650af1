/*
 * Plays the conversation as one long routine that branches on a single flag, IsBoyStayWithGirl.
 * OnForeSayDone enables the drag, starts listening for his arrival and then launches MainHandle.
 * The drag runs alongside the routine, and its event sets the flag at any moment; the routine
 * notices it while an answer menu is waiting, or at its next test. Nothing here clears the flag,
 * so once he has arrived every later branch takes the spoken path.
 */
#include "levels/chapter1/level08_listening.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "levels/chapter1/level08_drag_to_her.h"

namespace sg {

using L8 = LevelController_8;

void LevelController_8::Describe(Schema<LevelController_8>& s) {
  s.Base<ChatLevel>();
  s.Field("Boy", &L8::Boy);
  s.Field("BoyChatBubble2", &L8::BoyChatBubble2);
  s.Field("TalkContent", &L8::TalkContent);
  s.Operation("IsReadyBeClicked", &L8::IsReadyBeClicked);
  s.Operation("OnMenuBeClicked", &L8::OnMenuBeClicked);
  s.Operation("OnForeSayDone", &L8::OnForeSayDone);
  s.Operation("OnBoyStayWithGirls", &L8::OnBoyStayWithGirls);
  // Both endings are left to the flowchart; these names must match the ones MainHandle executes.
  s.RunsBlocks({"Success", "Fail"});
}

const Template* LevelController_8::BubbleTemplate(int type) const {
  if (type == BoyBubble2) return BoyChatBubble2.t;
  return ChatLevel::BubbleTemplate(type);
}

void LevelController_8::IsReadyBeClicked() {
  if (auto* drag = Boy ? Boy->Get<DropItemController>() : nullptr) drag->IsCanDrag = true;
  MyEventManager::StartListening("BoyStayWithGirl", Listen(this, &L8::OnBoyStayWithGirls));
  IsCanBeClicked = true;
}

void LevelController_8::OnForeSayDone() {
  IsReadyBeClicked();
  StartRoutine(MainHandle());
}

void LevelController_8::SaveDataFromGameControl() {
  // With no flowchart the result counts as a failure, and the album entry stays untouched.
  bool success = mainflow && mainflow->GetBooleanVariable("IsSuccess");
  GameController::instance().IsChapter8_Listen_Success = success;
  if (success) GameController::instance().UnLockAlbum(1, 12);
}

// The strings are taken by value because the routine is suspended across frames and needs its own
// copies.
Routine LevelController_8::WaitForBoyAnswer(std::string option1, std::string option2,
                                            std::string reply1, std::string reply2,
                                            std::string hidden) {
  if (IsBoyStayWithGirl)
    IsWaitingAnswer = true;  // he is with her: no menu at all
  else
    OpenAnswerMenu({option1, option2});
  // Polled once a frame. The arrival test comes before the wait, so if he is already with her the
  // loop ends on its first pass.
  while (IsWaitingAnswer) {
    if (IsBoyStayWithGirl) {
      if (MenuDialog* menu = Menu()) menu->Clear();
      break;  // IsWaitingAnswer stays set
    }
    co_await EndOfFrame();
  }
  // Tested again after the loop: if an answer was picked and he arrived before the routine
  // resumed, the spoken line wins and the typed reply is dropped.
  if (IsBoyStayWithGirl) {
    MyEventManager::TriggerEvent("Happytalk");
    co_await Wait(2.0);
    AddTalkBubble(std::move(hidden), BoyBubble2);
    co_return;
  }
  // Answer 1 gets the first reply; any other number gets the second.
  co_await BoySayHandle(2.0f, Answernum == 1 ? std::move(reply1) : std::move(reply2));
}

// The same complaint; the only thing that changes it is whether he has come to her.
Routine LevelController_8::MainHandle() {
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_1);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_2);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_3);
  co_await WaitForBoyAnswer(chatcontent_boy_1, chatcontent_boy_2, chatcontent_boy_3,
                            chatcontent_boy_4, chatcontent_boy_hidden_1);
  co_await GirlQuestionHandle(1.0f, chatcontent_girl_4);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_5);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_6);
  co_await WaitForBoyAnswer(chatcontent_boy_5, chatcontent_boy_6, chatcontent_boy_7,
                            chatcontent_boy_8, chatcontent_boy_hidden_2);
  // This test comes after the second reply has been handled, so arriving while that reply is still
  // being sent saves the level, even though both menus were answered by text.
  if (!IsBoyStayWithGirl) {
    co_await GirlQuestionHandle(2.0f, "......");
    if (mainflow) mainflow->ExecuteBlock("Fail");
    co_return;
  }
  // For an arrival after the last menu this is the first "Happytalk"; otherwise it repeats an
  // earlier one, which the figure ignores through IsTrigged.
  MyEventManager::TriggerEvent("Happytalk");
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_hidden_1);
  co_await Wait(1.0);
  AddTalkBubble(chatcontent_boy_hidden_3, BoyBubble2);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_hidden_2);
  co_await Wait(1.0);
  AddTalkBubble(chatcontent_boy_hidden_4, BoyBubble2);
  co_await GirlQuestionHandle(2.0f, chatcontent_girl_hidden_3);
  if (mainflow) mainflow->ExecuteBlock("Success");
}

// The lines shared with the earlier complaint come from ReadComplaintTexts, and the table covers
// the strings declared in this class. A new string needs its own entry here, or it keeps the text
// written in the header.
void LevelController_8::LocalazationHandle() {
  LevelController::LocalazationHandle();
  ReadComplaintTexts();
  // The lines she repeats are level 2's, word for word, under level 2's keys.
  ReadTexts({
      {&chatcontent_boy_hidden_1, "Level8.chatcontent_boy_hidden_1"},
      {&chatcontent_boy_7, "Level2.chatcontent_boy_7"},
      {&chatcontent_boy_8, "Level2.chatcontent_boy_8"},
      {&chatcontent_boy_hidden_2, "Level8.chatcontent_boy_hidden_2"},
      {&chatcontent_girl_hidden_1, "Level8.chatcontent_girl_hidden_1"},
      {&chatcontent_boy_hidden_3, "Level8.chatcontent_boy_hidden_3"},
      {&chatcontent_girl_hidden_2, "Level8.chatcontent_girl_hidden_2"},
      {&chatcontent_boy_hidden_4, "Level8.chatcontent_boy_hidden_4"},
      {&chatcontent_girl_hidden_3, "Level8.chatcontent_girl_hidden_3"},
  });
}

}  // namespace sg
