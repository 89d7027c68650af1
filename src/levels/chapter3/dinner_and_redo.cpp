/*
 * Drives the dinner and the second morning, both of which wait for the opening talk to finish
 * before their main routine runs. The dinner darkens and hands over to the story, which leaves
 * through one of two scene changes. The redo lets the phone ring until it is clicked and picked
 * up, and only then listens to its buttons. Advice can be asked for and the scene goes on, while
 * the hidden button records the ending and returns to the title.
 */
#include "levels/chapter3/dinner_and_redo.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "levels/common/colour_fade.h"

namespace sg {

using Dinner = LevelController_3_Ending;
using Redo = LevelController_Redo;

void LevelController_3_Ending::Describe(Schema<LevelController_3_Ending>& s) {
  s.Base<TalkWaitingLevel>();
  s.Field("AllBlack", &Dinner::AllBlack);
  s.Operation("ToEnding", &Dinner::ToEnding);
  s.Operation("ToRedo", &Dinner::ToRedo);
  s.RunsBlocks({"End"});
}

void LevelController_3_Ending::Start() {
  LevelController::Start();
  FadeOutColour(AllBlack.get(), 1);
}

void LevelController_3_Ending::OnForeSayDone() { StartRoutine(MainHandle()); }

// A dark while the pot simmers down; the story then knows what kind of day he had.
Routine LevelController_3_Ending::MainHandle() {
  FadeInColour(AllBlack.get(), 5);
  // The variable is set before the "End" block starts, so the block can branch on it.
  if (mainflow)
    mainflow->SetBooleanVariable("IsDoubtBefore", GameController::instance().IsDoubtBefore);
  // One second longer than the fade, so the block begins on a screen that is already fully dark.
  co_await Wait(6.0);
  if (mainflow) mainflow->ExecuteBlock("End");
}

void LevelController_3_Ending::ToEnding() { Application::Current().LoadScene("Ending"); }
void LevelController_3_Ending::ToRedo() { Application::Current().LoadScene("level3-Redo"); }

void LevelController_Redo::Describe(Schema<LevelController_Redo>& s) {
  s.Base<PhoneSceneLevel>();
  s.Field("allBlack2", &Redo::allBlack2);
  s.Field("EndTitle", &Redo::EndTitle);
  s.Operation("OnYesOrNoButtonPressed", &Redo::OnYesOrNoButtonPressed);
  s.Operation("OnHiddenButton", &Redo::OnHiddenButton);
  s.RunsBlocks({"Advice"});
}

void LevelController_Redo::Start() {
  // This names LevelController's Start directly, so a Start defined in PhoneSceneLevel is not run
  // here.
  LevelController::Start();
  ClearColour(IphoneXSmall.get());
  ClearColour(EndTitle.get());
}

void LevelController_Redo::OnForeSayDone() { StartRoutine(MainHandle()); }

Routine LevelController_Redo::MainHandle() {
  if (Camera* cam = Camera::main(); cam && CamDownPos)
    cam->transform().SetPosition(CamDownPos->transform().position());
  StartBuzzing();
  MySEController::instance().PlaySE(AudioKey::Level31_PhoneVibration, true);
  if (allBlack) ColorTo(*allBlack, {1, 1, 1, 0}, {.time = 5s});
  // The click listener must be in place before the wait below, or a click on the ringing phone
  // would go unheard. The cast makes the object's type agree with the method's class.
  MyEventManager::StartListening("Iphone7s_small", Listen(static_cast<PhoneSceneLevel*>(this),
                                                          &PhoneSceneLevel::OnPlayerClick));
  co_await WaitForClick();
  co_await PickUpThePhone();
  // The buttons are connected only after the pick-up has finished, so presses during the ringing
  // or the pick-up do nothing.
  MyEventManager::StartListening("YesButton", Listen(this, &Redo::OnYesOrNoButtonPressed));
  MyEventManager::StartListening("NoButton", Listen(this, &Redo::OnYesOrNoButtonPressed));
  MyEventManager::StartListening("HiddenButton", Listen(this, &Redo::OnHiddenButton));
}

// A press is dropped only while both waiting flags are set; either one alone lets it through.
void LevelController_Redo::OnYesOrNoButtonPressed() {
  if (!IgnoresButtons()) StartRoutine(ButtonPressedHandler());
}

void LevelController_Redo::OnHiddenButton() {
  if (!IgnoresButtons()) StartRoutine(HiddenButtonHandler());
}

Routine LevelController_Redo::ButtonPressedHandler() {
  // The flag is raised before the block starts, so a talk that ends at once is not overwritten and
  // the loop below can still see it.
  IsWaitingTalk = true;
  if (mainflow) mainflow->ExecuteBlock("Advice");
  while (IsWaitingTalk) co_await NextFrame();
}

// The lock: dark, the title of the second morning, and the chapter's first ending is kept.
Routine LevelController_Redo::HiddenButtonHandler() {
  MySEController::instance().PlaySE(AudioKey::Level31_LockMobile);
  if (allBlack2) allBlack2->SetActive(true);
  co_await Wait(3.0);
  FadeInColour(EndTitle.get(), 1);
  co_await Wait(3.0);
  FadeOutColour(EndTitle.get(), 1);
  co_await Wait(4.0);
  auto& gc = GameController::instance();
  // Entry 0 belongs to this ending; the song scene sets entry 1.
  gc.Chapter3_Ending[0] = true;
  gc.SaveEndingData();
  gc.SaveDataToDisk();
  gc.UnLockAlbum(3, 8);  // her phone face down on the cushion, the cat asleep on it
  gc.UnLockAlbum(3, 9);  // the two of them at the door, him actually listening
  Application::Current().LoadScene("Title");
}

// Only the base is named, since the class adds no field, operation or block of its own.
void LevelController_3_OrdinaryEnd::Describe(Schema<LevelController_3_OrdinaryEnd>& s) {
  s.Base<TalkWaitingLevel>();
}

}  // namespace sg
