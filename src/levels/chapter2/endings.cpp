/*
 * Plays the three closing scenes of the chapter as timed coroutines. Each controller's Start sets
 * the opening colours and unlocks pictures; OnForeSayDone then starts that controller's
 * MainHandle, which alternates fades and pauses with story blocks. RunTalk and WaitTalk hold the
 * routine on the shared IsWaitingTalk flag until a talk is over. NextLevel records the ending
 * under the index the controller supplies.
 */
#include "levels/chapter2/endings.h"

#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"

namespace sg {

using E = Chapter2Ending;

void Chapter2Ending::Describe(Schema<Chapter2Ending>& s) { s.Base<TalkWaitingLevel>(); }

void Chapter2Ending::MySetNoColor(Object* o) {
  if (o) SetColor(*o, {1, 1, 1, 0});
}
void Chapter2Ending::MySetWhiteColor(Object* o) {
  if (o) SetColor(*o, {1, 1, 1, 1});
}

// MainHandle is virtual, so this one handler starts whichever sequence the scene's controller
// defines.
void Chapter2Ending::OnForeSayDone() { StartRoutine(MainHandle()); }

Routine Chapter2Ending::WaitTalk() {
  IsWaitingTalk = true;
  // The frame is given up before the flag is tested, so a wait lasts at least one frame.
  do co_await EndOfFrame();
  while (IsWaitingTalk);
}

Routine Chapter2Ending::RunTalk(const char* block) {
  // The block starts before WaitTalk raises its flag, so the talk's end must be signalled after
  // ExecuteBlock has returned.
  if (mainflow) mainflow->ExecuteBlock(block);
  co_await WaitTalk();
}

void Chapter2Ending::NextLevel() {
  auto& gc = GameController::instance();
  // Marked before the two saves below, so that they run with this ending already set.
  gc.Chapter2_Ending[size_t(EndingIndex())] = true;
  gc.SaveEndingData();
  gc.SaveDataToDisk();
  Application::Current().LoadScene("Title");
}

// ---- Ending 1: the room

void EndingController_21::Describe(Schema<EndingController_21>& s) {
  using C = EndingController_21;
  s.Base<Chapter2Ending>();
  s.Field("Container", &C::Container);
  s.Field("Room", &C::Room);
  s.Field("piano_Room", &C::piano_Room);
  s.Field("piano_Container", &C::piano_Container);
  s.Field("radio_Room", &C::radio_Room);
  s.Field("radio_Container", &C::radio_Container);
  s.RunsBlocks({"BreakFrist", "BreakFrist2", "BreakAfter", "BreakAfter2", "EndBlock"});
}

void EndingController_21::Start() {
  Chapter2Ending::Start();
  MySetNoColor(Container.get());
  auto& gc = GameController::instance();
  // Has to agree with the choice in MainHandle: true exactly when Handle3 will run. With
  // Chapter2EndLevel 1 it is false even if IsLevel22Success is set.
  IsPiano = gc.Chapter2EndLevel != 1 && gc.IsLevel22Success;
  if (mainflow) mainflow->SetBooleanVariable("IsPiano", IsPiano);
  Object* hide[] = {radio_Room.get(), radio_Container.get()};
  Object* clear[] = {piano_Container.get(), piano_Room.get()};
  // With the piano, the radio pair is switched off and the piano pair made transparent, ready to
  // fade in. Otherwise the two lists trade places. Fading in an object of the switched-off pair
  // would show nothing.
  if (!IsPiano) std::swap(hide, clear);
  for (Object* o : hide)
    if (o) o->SetActive(false);
  for (Object* o : clear) MySetNoColor(o);
  for (int picture : {8, 9, 10}) gc.UnLockAlbum(2, picture);
}

Routine EndingController_21::MainHandle() {
  auto& gc = GameController::instance();
  // Tested first, so an end at level 1 wins over IsLevel22Success.
  if (gc.Chapter2EndLevel == 1)
    co_await Handle1();
  else if (gc.IsLevel22Success)
    co_await Handle3();
  else
    co_await Handle2();
}

// The handles are plain functions that pass on BreakSequence's routine. The block names are string
// literals, so the pointers stay valid while that routine is suspended.
Routine EndingController_21::Handle1() {
  return BreakSequence("BreakFrist", "BreakFrist2", radio_Container.get(), radio_Room.get());
}
Routine EndingController_21::Handle2() {
  return BreakSequence("BreakAfter", "BreakAfter2", radio_Container.get(), radio_Room.get());
}
Routine EndingController_21::Handle3() {
  return BreakSequence("BreakAfter", "BreakAfter2", piano_Container.get(), piano_Room.get());
}

Routine EndingController_21::BreakSequence(const char* first, const char* second, Object* container,
                                           Object* room) {
  // Container and Room are the scene's own objects, while container and room belong to the radio
  // or piano variant. The fades are not awaited, so those started together overlap, and each pause
  // includes its fade: 3.5 seconds is a 2 second fade and 1.5 seconds of rest. The pictures
  // between the talks take 3.5 + 3 + 3.5 + 4 = 14 seconds.
  co_await RunTalk(first);
  MyFadeIn(Container.get(), 2);  // the room as it was
  MyFadeIn(container, 2);
  MyFadeOut(Room.get(), 2);
  co_await Wait(3.5);
  MyFadeOut(container, 2);
  co_await Wait(3.0);
  MyFadeIn(Room.get(), 2);  // and as it is now
  MyFadeOut(Container.get(), 2);
  co_await Wait(3.5);
  MyFadeIn(room, 2);
  co_await Wait(4.0);
  co_await RunTalk(second);
  co_await Wait(1.0);
  if (mainflow) mainflow->ExecuteBlock("EndBlock");
}

// ---- Ending 2: the platform

void EndingController_22::Describe(Schema<EndingController_22>& s) {
  using C = EndingController_22;
  s.Base<Chapter2Ending>();
  s.Field("Girl", &C::Girl);
  s.Field("Boy", &C::Boy);
  s.Field("AllBlack", &C::AllBlack);
  s.RunsBlocks({"talk1", "talk2", "talk3", "EndBlock"});
}

void EndingController_22::Start() {
  Chapter2Ending::Start();
  // Both start transparent so that MainHandle can bring them in one after the other, between the
  // talks.
  MySetNoColor(Boy.get());
  MySetNoColor(Girl.get());
  auto& gc = GameController::instance();
  gc.UnLockAlbum(2, 11);
  gc.UnLockAlbum(2, 12);
}

Routine EndingController_22::MainHandle() {
  MyFadeOut(AllBlack.get(), 1);
  co_await Wait(1.5);
  co_await RunTalk("talk1");
  MyFadeIn(Girl.get(), 1.5f);
  // The 1.5 second fade runs inside this pause, leaving half a second before the next talk.
  co_await Wait(2.0);
  co_await RunTalk("talk2");
  MyFadeIn(Boy.get(), 1.5f);
  co_await Wait(2.0);
  co_await RunTalk("talk3");
  co_await Wait(1.0);
  if (mainflow) mainflow->ExecuteBlock("EndBlock");
}

// ---- Ending 3: three things

void EndingController_23::Describe(Schema<EndingController_23>& s) {
  using C = EndingController_23;
  s.Base<Chapter2Ending>();
  s.Field("Obj1", &C::Obj1);
  s.Field("Obj2", &C::Obj2);
  s.Field("Obj3", &C::Obj3);
  s.Field("AllBlack", &C::AllBlack);
  s.RunsBlocks({"Talk"});
}

void EndingController_23::Start() {
  Chapter2Ending::Start();
  GameController::instance().UnLockAlbum(2, 13);
}

Routine EndingController_23::MainHandle() {
  MyFadeOut(AllBlack.get(), 1);
  co_await Wait(3.0);
  // Each object takes 1 second to fade and leaves 3 seconds of stillness, so the three take 12
  // seconds.
  for (Object* o : {Obj1.get(), Obj2.get(), Obj3.get()}) {
    MyFadeOut(o, 1);
    co_await Wait(4.0);
  }
  // The black returns at once, with no fade, and stands for 2 seconds before the talk.
  MySetWhiteColor(AllBlack.get());
  co_await Wait(2.0);
  // Her question runs on by itself; it ends the scene.
  if (mainflow) mainflow->ExecuteBlock("Talk");
}

}  // namespace sg
