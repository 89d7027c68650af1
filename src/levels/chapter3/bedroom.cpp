/*
 * Runs the trash box, the cat, the dirty cloth and the locked box for both bedrooms, and leaves
 * their differences to overrides. OnLockClicked is the longest path: with the key in hand it
 * starts BoxOpening, which shows the lid opening, runs the block named by BoxOpenBlock, waits for
 * the talk to end and then awaits TakeFromBox. IsBoxOpened in GameController carries the result to
 * the next SetUpRoom.
 */
#include "levels/chapter3/bedroom.h"

#include "core/game_controller.h"
#include "engine/animation/animator.h"

namespace sg {

using B = BedRoomController;

void BedRoomController::Describe(Schema<B>& s) {
  s.Base<RoomController>();
  s.Field("Box_CloseUp", &B::Box_CloseUp);
  s.Field("Closet_CloseUp", &B::Closet_CloseUp);
  s.Field("Box_Open", &B::Box_Open);
  s.Field("Box_Close", &B::Box_Close);
  s.Field("Box_Lock", &B::Box_Lock);
  s.Operation("OnWeddingPictureEvent", &B::OnWeddingPictureEvent);
  s.Operation("OnTrashBoxEvent", &B::OnTrashBoxEvent);
  s.Operation("OnDirtyClothEvent", &B::OnDirtyClothEvent);
  s.Operation("OnGiftBagEvent", &B::OnGiftBagEvent);
  s.RunsBlocks({"Container", "Lock", "Cat", "ToiletDoor", "MakeUp", "ToLivingRoom", "ToBalcony"});
  s.Check([](const B& c, const Value& at, Resolver& r) {
    if (!c.Box_CloseUp || !c.Closet_CloseUp)
      r.Fail(at, "a bedroom needs both close-ups, Box_CloseUp and Closet_CloseUp");
    if (!c.Box_Open || !c.Box_Close || !c.Box_Lock)
      r.Fail(at, "the box in the container needs Box_Open, Box_Close and Box_Lock");
  });
}

std::vector<RoomController::CloseUp> BedRoomController::CloseUps() {
  auto& game = GameController::instance();
  // The rows hold addresses of this component's references and of a GameController flag, so they
  // must not be used after the component is gone.
  return {{Container, &Box_CloseUp, AudioKey::Level31_Drawer, AudioKey::Level31_Drawer,
           &game.IsContainerFirstTime, "Container"},
          {Closet, &Closet_CloseUp, AudioKey::Level31_ClosetOpen, AudioKey::Level31_ClosetClose,
           nullptr, ""}};
}

void BedRoomController::SetUpRoom() { ShowBox(GameController::instance().IsBoxOpened); }

void BedRoomController::ShowBox(bool opened) {
  if (Box_Open) Box_Open->SetActive(opened);
  for (Object* o : {Box_Close.get(), Box_Lock.get()})
    if (o) o->SetActive(!opened);
}

void BedRoomController::OnTrashBoxEvent() {
  auto& game = GameController::instance();
  if (!PassGate()) return;
  if (game.IsGetPlanPaper) {
    RunBlock("TrashBox4");
    return;
  }
  // Counted only after the gate. Counts 0, 1 and 2 give TrashBox1, TrashBox2 and TrashBox3; both
  // overrides of OnThirdTrashLook set IsGetPlanPaper, so the next look gives TrashBox4.
  int look = ClickedTrashCount++;
  if (look == 0) {
    RunBlock("TrashBox1");
  } else if (look == 1) {
    RunBlock("TrashBox2");
  } else {
    OnThirdTrashLook();
    RunBlock("TrashBox3");
  }
}

void BedRoomController::OnDirtyClothEvent() {
  auto& game = GameController::instance();
  if (game.IsGetDirtyCloth || !PassGate()) return;
  // Set before the talk, so further clicks are dropped from here on.
  game.IsGetDirtyCloth = true;
  RunBlock("DirtyCloth");
}

void BedRoomController::OnCatEvent() {
  if (!PassGate()) return;
  PlaySE(AudioKey::Level31_Meow);
  RunBlock("Cat");
}

// Without the key in hand the padlock only rattles.
void BedRoomController::OnLockClicked() {
  if (state != Container || IsWaitingTalk) return;
  if (GameController::instance().Itemlist_IsSelecting(ItemIdType::Key)) {
    StartRoutine(BoxOpening());
    return;
  }
  PlaySE(AudioKey::Level31_Lock);
  if (Animator* a = Box_Lock ? Box_Lock->Get<Animator>() : nullptr) a->Play("Move");
  IsWaitingTalk = true;
  RunBlock("Lock");
}

Routine BedRoomController::BoxOpening() {
  // The background stays shut until whatever the box holds is in his hands.
  EnableBlackBg(false);
  PlaySE(AudioKey::Level31_OpenLock);
  // Also makes OnLockClicked return early, so another click cannot start a second opening.
  IsWaitingTalk = true;
  MyColorFadeOut(Box_Lock.get(), 1);
  co_await Wait(1.5s);
  // The fade took 1 of the 1.5 seconds, so the lock is clear before it is switched off.
  if (Box_Lock) Box_Lock->SetActive(false);
  if (Box_Open) {
    SetNoColor(Box_Open.get());  // it comes up from nothing as the lid goes
    Box_Open->SetActive(true);
  }
  MyColorFadeOut(Box_Close.get(), 1);
  MyColorFadeIn(Box_Open.get(), 1);
  PlaySE(AudioKey::Level31_OpenWoodBox);
  co_await Wait(1.5s);
  if (Box_Close) Box_Close->SetActive(false);
  RunBlock(BoxOpenBlock());
  co_await Until([this] { return !IsWaitingTalk; });
  co_await TakeFromBox();
  EnableBlackBg(true);
  GameController::instance().IsBoxOpened = true;
}

// Takes nothing; co_return makes it a coroutine, which BoxOpening needs in order to await it.
Routine BedRoomController::TakeFromBox() { co_return; }

}  // namespace sg
