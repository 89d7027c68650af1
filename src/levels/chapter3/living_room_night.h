// The living room by night. He wakes on the sofa at dusk; the lamps are on and she is behind the
// bathroom door, calling not to open the fridge. So he does: a cake, a note ("Eat the cake first.
// All of it."), and under the last slice a plate and a small key. The gift box opens again, in
// stages that it keeps while he goes to the bedroom and back, and ends the night when it lights.
#pragma once

#include "levels/chapter3/living_room.h"

namespace sg {

class LevelController_3_LivingRoomNight : public LivingRoom {
 public:
  // How far the box is open; kept in the GameController while he is in the bedroom.
  enum BoxState : int32_t { NotOpen = 0, Open_1 = 1, Open_2 = 2, Open_3 = 3, Lighted = 4 };

  static void Describe(Schema<LevelController_3_LivingRoomNight>& s);

  Ref<Object> GiftBox_Content, GiftBox_Necklace, GiftBox_CloseUpLight, GiftBox_Under;
  Ref<Object> GiftBox_Opened1, GiftBox_Opened2, GiftBox_Opened3, GiftBox_Light;
  Ref<Object> Cake_Idle, Cake_Eaten;
  bool DontQuitCloseUp = false;    // a stage of the box is changing
  bool IsWaitingCake = false;      // the cake is being eaten
  std::string GiftBox_MessageKey;  // her words on the card tonight
  BoxState boxstate = NotOpen;

  void LoadDataFromGameControl() override;
  void NextLevel() override;
  void UseItemPlate() { UseItem(ItemIdType::Plate); }

  void OnCattoiletEvent() { Tell("Cat_toilet"); }
  void OnCakeClicked();
  void OnNoteClicked() { Tell("Note", ReFrige); }
  void OnToBedRoomClicked();
  void OnGiftBoxEvent();
  void OnCover2Open();
  void OnCover3Open();
  void OnShelf();
  // The twelve paintings, each telling its year in the block of its own name: "Picture11" to
  // "Picture16" under the first lid, "Picture21" to "Picture26" under the second.
  void OnPicture(const std::string& name);
  template <int N>
  void OnPictureN() {
    OnPicture("Picture" + std::to_string(N));
  }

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

  // The box: the close-up shows its stage, then the stage's routine waits for the next step.
  void UpdateSmallGiftBoxState();
  void InitGiftBoxState();
  Routine GiftBoxOpenHandle();
  Routine BoxNotOpenHandle();
  Routine GiftBoxNotOpento1();
  void BoxOpen1Handle();
  Routine GiftBoxOpen1to2();
  void BoxOpen2Handle();
  Routine GiftBoxOpen2to3();
  void BoxOpen3Handle();
  Routine ShelfFailHandle();
  Routine GiftBoxOpen3toLight();
  void ListenToPictures(int group);
  void StopListeningToPictures();
  void MessageInBlack();
  // A stage's things, shown and made fully visible at once.
  void Reveal(std::initializer_list<Object*> objects);
  bool stageChanging_ = false;  // from a match, bolts or lid until the next stage stands
};

}  // namespace sg
