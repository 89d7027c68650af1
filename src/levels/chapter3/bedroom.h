// What the bedroom by day and the bedroom by night share: the same room, its wedding photo, her
// make-up table, the cat on the bed, the bathroom door, the trash box, the closet and, in the
// drawer container, the little box with its padlock that the key from the living room opens.
// The two differ in what the box holds, in what the closet does and in what the trash box's
// third look brings; each says so below.
#pragma once

#include "levels/chapter3/room_controller.h"

namespace sg {

class BedRoomController : public RoomController {
 public:
  enum GameState : int32_t { Explore = 0, SelectItemCloseUp = 1, Container = 2, Closet = 3 };

  static void Describe(Schema<BedRoomController>& s);

  Ref<Object> Box_CloseUp, Closet_CloseUp;
  Ref<Object> Box_Open, Box_Close, Box_Lock;
  int ClickedTrashCount = 0;  // looks into the trash box in this visit

  void OnWeddingPictureEvent() { Tell("WeddingPicture"); }
  void OnTrashBoxEvent();
  void OnDirtyClothEvent();
  void OnContainerEvent() { OpenCloseUp(Container); }
  void OnLockClicked();
  void OnGiftBagEvent() { Tell("GiftBag", Closet); }
  void OnCatEvent();
  virtual void OnToiletDoorEvent() { Tell("ToiletDoor"); }
  void OnMakeUpEvent() { Tell("MakeUp"); }
  void OnToLivingRoomEvent() { Door("ToLivingRoom"); }
  void OnToBalconyEvent() { Door("ToBalcony"); }

 protected:
  std::vector<CloseUp> CloseUps() override;
  void SetUpRoom() override;
  // The third look into the trash box of a visit, before "TrashBox3" runs.
  virtual void OnThirdTrashLook() = 0;
  // The block the opened box tells, and what is taken from it once that talk is over.
  virtual std::string BoxOpenBlock() const = 0;
  virtual Routine TakeFromBox();
  // The box as the GameController records it, opened or locked.
  virtual void ShowBox(bool opened);

 private:
  Routine BoxOpening();
};

}  // namespace sg
