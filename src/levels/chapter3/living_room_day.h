// The living room on the Saturday of their anniversary, the first room of the house by day. He
// looks round the room she left him in: the sofa, their beach photo, the kitchen, his console,
// a delivery box with a key taped in its lid, the cat's toilet and, in the fridge, yesterday's
// dumplings. On the shelf stands a gift box with nine number wheels, three bolts and a last
// cover; opening it ends the day.
#pragma once

#include "levels/chapter3/living_room.h"

namespace sg {

class LevelController_3_LivingRoom : public LivingRoom {
 public:
  static void Describe(Schema<LevelController_3_LivingRoom>& s);

  Ref<Object> GiftBox_Opened;
  Ref<Object> CatToilet_Poop, CatToilet_Clean;
  Ref<Object> Plate;
  bool IsChangeScene = false;  // kept for the scene data; nothing reads it
  bool IsWaitingPlate = false;

  void LoadDataFromGameControl() override;
  void NextLevel() override;
  void CleanPoop();

  void OnExpressBoxEvent();
  void OnCattoiletEvent();
  void OnPlateClicked();
  void OnGiftBoxEvent();
  void OnCover2Open();
  void OnCover3Open();
  void OnToBedRoomClicked() { Door("ToBedRoom"); }

 protected:
  int AlbumPicture() const override { return 0; }
  int MaxLevel() const override { return 2; }
  void SetUpRoom() override;
  void ListenToRoom() override;
  bool IsBusy() const override { return IsWaitingPlate; }
  std::string BedRoom() const override { return "level3-Day-BedRoom"; }

 private:
  Routine PlateHandle();
  // The box, step by step: the lock, the first lid, the bolts and the second lid, the last lid
  // and her card. From the code's match on, the close-up cannot be left until it is all done.
  Routine GiftBoxOpenHandle();
  Routine GiftBoxOpenHandle2();
  Routine GiftBoxOpenHandle3();
  Routine GiftBoxOpenHandle4();
};

}  // namespace sg
