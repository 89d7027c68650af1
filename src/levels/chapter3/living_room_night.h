// The living room by night. He wakes on the sofa at dusk; the lamps are on and she is behind the
// bathroom door, calling not to open the fridge. So he does: a cake, a note ("Eat the cake first.
// All of it."), and under the last slice a plate and a small key. The gift box opens again, in
// stages that it keeps while he goes to the bedroom and back, and ends the night when it lights.
#pragma once

#include "levels/chapter3/living_room.h"

namespace sg {

class LevelController_3_LivingRoomNight : public LivingRoom {
 public:
  static void Describe(Schema<LevelController_3_LivingRoomNight>& s);

  Ref<Object> GiftBox_Content, GiftBox_Necklace, GiftBox_CloseUpLight, GiftBox_Under;
  Ref<Object> GiftBox_Opened1, GiftBox_Opened2, GiftBox_Opened3, GiftBox_Light;
  Ref<Object> Cake_Idle, Cake_Eaten;
  bool DontQuitCloseUp = false;  // a stage of the box is changing
  bool IsWaitingCake = false;    // the cake is being eaten

  void LoadDataFromGameControl() override;
  void NextLevel() override;
  void UseItemPlate() { UseItem(ItemIdType::Plate); }

  void OnCattoiletEvent() { Tell("Cat_toilet"); }
  void OnCakeClicked();
  void OnNoteClicked() { Tell("Note", ReFrige); }
  void OnToBedRoomClicked();

 protected:
  int AlbumPicture() const override { return 1; }
  int MaxLevel() const override { return 3; }
  void SetUpRoom() override;
  void ListenToRoom() override;
  bool IsBusy() const override { return DontQuitCloseUp || IsWaitingCake; }
  std::string BedRoom() const override { return "level3-Night-BedRoom"; }

 private:
  Routine CakeHandle();
  Routine WaitForTalk();
};

}  // namespace sg
