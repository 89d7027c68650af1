// The balcony by day: the washing machine, a plant that is mostly hope, the clean washing on the
// line with a slip of paper pegged among it, and the fairy lights in a coil, not yet hung. Two of
// the day's four chores are done here, the wash and the watering. There is no close-up: the black
// background serves only the item in hand.
#pragma once

#include "levels/chapter3/room_controller.h"

namespace sg {

class Animator;
class AudioSource;

class LevelController_3_Balcony : public RoomController {
 public:
  static void Describe(Schema<LevelController_3_Balcony>& s);

  Ref<AudioSource> WashMachineSE;  // the running machine's hum
  Ref<Object> WashMachine;         // its animator plays "Work" and "Idle"
  Ref<Object> ClothHanging;        // the clean clothes on the line
  Ref<Object> PlantWet;            // the watered look, over the dry plant

  void LoadDataFromGameControl() override;
  void OnWashMachineOn();
  void GetPassWordPaper() { GetItem(ItemIdType::PassWordPaper); }
  void GetCleanCloth();
  void PlantGetWet();
  void SetWashMachineState(bool on);

  void OnWashingMachineEvent();
  void OnToBedRoomEvent() { Door("ToBedRoom"); }
  void OnClothHangingEvent();
  void OnPlantEvent() { Tell("Plant"); }

 protected:
  int AlbumPicture() const override { return 4; }
  void SetUpRoom() override;
  void ListenToRoom() override;
  bool ListensFromStart() const override { return true; }
  std::string SceneOf(const std::string& move) const override;

 private:
  void WriteMachine();
};

}  // namespace sg
