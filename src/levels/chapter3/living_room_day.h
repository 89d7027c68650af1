// The living room on the Saturday of their anniversary, the first room of the house by day. He
// looks round the room she left him in: the sofa, their beach photo, the kitchen, his console,
// a delivery box with a key taped in its lid, the cat's toilet and, in the fridge, yesterday's
// dumplings. On the shelf stands a gift box with nine number wheels, three bolts and a last
// cover; opening it ends the day.
#pragma once

#include <vector>

#include "levels/chapter3/room_controller.h"

namespace sg {

class Animator;
class UIText;

class LevelController_3_LivingRoom : public RoomController {
 public:
  enum GameState : int32_t { Explore = 0, SelectItemCloseUp = 1, ReFrige = 2, GiftBox = 3 };

  static void Describe(Schema<LevelController_3_LivingRoom>& s);

  Ref<Object> Refrige_CloseUp, GiftBox_CloseUp;
  Ref<Object> GiftBox_Cover1, GiftBox_Cover2, GiftBox_Cover3;
  Ref<Object> GiftBox_Opened, GiftBox_Closed;
  Ref<UIText> GiftBox_MessageText;
  Ref<Object> PictureContainer1, PictureContainer2;
  Ref<Object> CatToilet_Poop, CatToilet_Clean;
  std::vector<Animator*> PictureGroupAnime_1, PictureGroupAnime_2;
  Ref<Object> Plate;
  bool IsChangeScene = false;  // kept for the scene data; nothing reads it
  bool IsWaitingPlate = false;

  void LoadDataFromGameControl() override;
  void NextLevel() override;
  void GetPen() { GetItem(ItemIdType::ElectricPen); }
  void GetKey() { GetItem(ItemIdType::Key); }
  void CleanPoop();

  void OnSofaEvent() { Tell("Sofa"); }
  void OnTravelPictureEvent() { Tell("TravelPicture"); }
  void OnKitchenEvent() { Tell("Kitchen"); }
  void OnConsoleEvent() { Tell("Console"); }
  void OnExpressBoxEvent();
  void OnCattoiletEvent();
  void OnRefrigeEvent() { OpenCloseUp(ReFrige); }
  void OnPlateClicked();
  void OnToBedRoomClicked() { Door("ToBedRoom"); }

 protected:
  std::vector<CloseUp> CloseUps() override;
  int AlbumPicture() const override { return 0; }
  int MaxLevel() const override { return 2; }
  void SetUpRoom() override;
  void ListenToRoom() override;
  bool IsBusy() const override { return IsWaitingPlate; }
  std::string SceneOf(const std::string& move) const override;

 private:
  Routine PlateHandle();
};

}  // namespace sg
