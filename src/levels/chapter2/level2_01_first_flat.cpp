/*
 * Runs the flat's evening as one coroutine that stops at three gates: her tap, the end of her
 * greeting, and his arrival beside her. Other objects and story operations open the gates by
 * setting flags, which MainHandle polls. After the third, GoodEndHandle plays the poses and runs
 * "Success"; BadEnd leaves for another scene instead.
 */
#include "levels/chapter2/level2_01_first_flat.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "levels/chapter2/level2_01_girl_tap.h"
#include "levels/chapter2/level2_01_sofa_drag.h"
#include "levels/common/colour_fade.h"

namespace sg {

using L21 = LevelController_21;
using BoyState = DropItemController_21::BoyState;
using GirlState = GirlController_21::GirlState;

void LevelController_21::Describe(Schema<LevelController_21>& s) {
  s.Base<HiddenMomentLevel>();
  s.Field("Boy", &L21::Boy);
  s.Field("Girl", &L21::Girl);
  s.Field("AllBlack", &L21::AllBlack);
  s.Operation("OnForeSayDone", &L21::OnForeSayDone);
  s.Operation("SayingIsDone", &L21::SayingIsDone);
  s.Operation("FaceToGirl", &L21::FaceToGirl);
  s.Operation("OnBadEnd", &L21::OnBadEnd);
  s.Operation("BadEnd", &L21::BadEnd);
  s.Operation("BlackFade", &L21::BlackFade);
  s.Operation("OnBoyStayWithGirls", &L21::OnBoyStayWithGirls);
  s.RunsBlocks({"SayHi", "Success"});
}

void LevelController_21::Start() {
  LevelController::Start();
  auto& gc = GameController::instance();
  gc.SetChapter2MaxLevel(1);
  gc.UnLockAlbum(2, 0);  // the first flat, the evening they moved in
}

void LevelController_21::OnForeSayDone() {
  IsCanBeClicked = true;
  StartRoutine(MainHandle());
}

Routine LevelController_21::MainHandle() {
  if (Girl) {
    Girl->IsCanClicked = true;
    // A tap during the opening talk already counts.
    co_await Until([this] { return !Girl || Girl->IsAlreadyTriggered; });
    if (Girl) Girl->IsCanClicked = false;
  }
  if (mainflow) mainflow->ExecuteBlock("SayHi");
  // Raised after the block is started and lowered by SayingIsDone, which the story must call or
  // the level stays here.
  IsWaitingForSay = true;
  co_await Until([this] { return !IsWaitingForSay; });
  if (Boy) {
    // Dragging opens only now, after the greeting; until he is dragged he glances between her and
    // the TV.
    Boy->IsCanDrag = true;
    Boy->Startpingpongstate();
  }
  // No frame passes between allowing the drag and this line, so his arrival cannot be raised
  // before there is a listener.
  MyEventManager::StartListening("BoyStayWithGirl", Listen(this, &L21::OnBoyStayWithGirls));
  while (!IsBoyStayWithGirl) co_await EndOfFrame();
  co_await GoodEndHandle();
}

// He sits down beside her; a moment later she looks at him, then back at the radio.
Routine LevelController_21::GoodEndHandle() {
  // SetState starts its 1 second change and returns, so each 2 second pause holds the finished
  // pose for about a second. "Success" runs 7 seconds after his arrival.
  co_await Wait(1.0);
  if (Boy) Boy->SetState(BoyState::sitbygirl, 1);
  co_await Wait(2.0);
  if (Girl) Girl->SetState(GirlState::watchboy, 1);
  co_await Wait(2.0);
  if (Girl) Girl->SetState(GirlState::watchradio, 1);
  co_await Wait(2.0);
  if (mainflow) mainflow->ExecuteBlock("Success");
}

// An answer menu shown while he is dragged goes once he is with her.
void LevelController_21::OnBoyStayWithGirls() {
  IsBoyStayWithGirl = true;
  if (MenuDialog* menu = Menu()) menu->Hide();
}

void LevelController_21::FaceToGirl() {
  if (Boy) Boy->SetState(BoyState::watchgirl, 1);
}

void LevelController_21::OnBadEnd() {
  // This also ends his dragging, so he can no longer raise the event that MainHandle waits for.
  if (Boy) Boy->OnBadEnding();
}

void LevelController_21::BadEnd() {
  // Set before the scene changes: EndingController_21 reads the 1 to choose Handle1 and the radio
  // pictures.
  GameController::instance().Chapter2EndLevel = 1;
  Application::Current().LoadScene("Level2_Ending1");
}

// Fades the black cover to transparent, which uncovers the scene.
void LevelController_21::BlackFade() { FadeColour(AllBlack.get(), {1, 1, 1, 0}, 1); }

Routine LevelController_21::GirlQuestionHandle(float waitTime, std::string content) {
  (void)content;
  co_await Wait(double(waitTime));
  if (mainflow) mainflow->ExecuteBlock("WaittingAnswer");
  co_await Wait(0.5);
}

}  // namespace sg
