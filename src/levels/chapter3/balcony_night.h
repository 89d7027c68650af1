// The balcony by night. The fairy lights are hung now, but dead: their little controller has a
// broken track. With the electric pen in hand he draws the track whole again, and the balcony
// lights up in a white flash; in the light the necklace she took off to hang them glints on the
// plant pot, and the slip he left in his trouser pocket has been through the wash.
#pragma once

#include "levels/chapter3/room_controller.h"

namespace sg {

class MyDrawLine;

class LevelController_3_BalconyNight : public RoomController {
 public:
  enum GameState : int32_t { Explore = 0, SelectItemCloseUp = 1, Controller = 2 };

  static void Describe(Schema<LevelController_3_BalconyNight>& s);

  Ref<Object> Darkness;
  Ref<Object> GiftLight, RoomLight, ControllerLight, LoveLight, SquareLight;
  Ref<MyDrawLine> DrawLineController;
  Ref<Object> Controller_CloseUp, Controller_CloseUp_Light;
  Ref<Object> Necklace;
  Ref<Object> whiteBg;
  Ref<Object> KeroseneLamp;
  bool IsLineConnected = false;  // the routine waits for the drawn line
  Ref<Object> WashMachine;       // kept for the scene data; nothing reads it

  void Awake() override;
  void OnDrawingStart();
  void GetPassWordPaper();
  void GetNecklace();
  void OnLineConnected() { IsLineConnected = false; }
  void Whitelighteffect();
  void SetAllLight(bool on);
  void UseItemNecklace() { UseItem(ItemIdType::Necklace); }

  void OnControllerEvent();
  void OnWashingMachineEvent();
  void OnToBedRoomEvent() { Door("ToBedRoom"); }
  void OnNecklaceEvent();
  void OnPlantEvent() { Tell("Plant"); }
  void OnWindowEvent() { Tell("Window"); }

 protected:
  int AlbumPicture() const override { return 5; }
  void SetUpRoom() override;
  void ListenToRoom() override;
  bool ListensFromStart() const override { return true; }
  std::string SceneOf(const std::string& move) const override;

 private:
  void WriteLights();
  Routine ControllerHandle();
  Routine NecklaceHandle();
};

}  // namespace sg
