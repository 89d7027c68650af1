// What the living room by day and by night share: the sofa, the beach photo, the kitchen and
// the fridge's close-up, and the gift box on the shelf with its lock, its bolts, its covers and
// the pictures under them. The two rooms differ in what the fridge holds and in how far the box
// opens.
#pragma once

#include <string>
#include <vector>

#include "levels/chapter3/room_controller.h"

namespace sg {

class Animator;
class CoverStickControll;
class DialMainController;
class UIText;

class LivingRoom : public RoomController {
 public:
  enum GameState : int32_t { Explore = 0, SelectItemCloseUp = 1, ReFrige = 2, GiftBox = 3 };
  static constexpr const char* PassWord = "736905827";  // her code, written on the balcony slip

  static void Describe(Schema<LivingRoom>& s);

  Ref<Object> Refrige_CloseUp, GiftBox_CloseUp;
  Ref<Object> GiftBox_Cover1, GiftBox_Cover2, GiftBox_Cover3;
  Ref<Object> GiftBox_Closed;
  Ref<Object> GiftBox_Frame;  // the box's walls, round whichever lid is on top
  Ref<UIText> GiftBox_MessageText;
  Ref<Object> PictureContainer1, PictureContainer2;
  std::vector<Animator*> PictureGroupAnime_1, PictureGroupAnime_2;
  Ref<DialMainController> dialcontrol;
  Ref<CoverStickControll> CoverStickControl;

  void GetPen() { GetItem(ItemIdType::ElectricPen); }
  void GetKey() { GetItem(ItemIdType::Key); }

  void OnSofaEvent() { Tell("Sofa"); }
  void OnTravelPictureEvent() { Tell("TravelPicture"); }
  void OnKitchenEvent() { Tell("Kitchen"); }
  void OnConsoleEvent() { Tell("Console"); }
  void OnRefrigeEvent() { OpenCloseUp(ReFrige); }

  void Start() override;

 protected:
  std::vector<CloseUp> CloseUps() override;
  std::string SceneOf(const std::string& move) const override;
  // The bedroom of the same time of day.
  virtual std::string BedRoom() const = 0;
  // Registers the things both rooms have; a room adds its own after calling this.
  void ListenToRoom() override;
  // Closing the box's close-up also stops its wheels.
  void CloseCloseUp() override;

  // A lid comes off the box: it grows a little as if lifted, slides away and is gone.
  Routine LiftCover(Ref<Object> cover);
  // The paintings under a lid rise off the lining.
  static void OpenPictures(const std::vector<Animator*>& pictures);
  // The box's reading against her code; the reading is stored as it is read.
  bool DialsMatch();
  void SetDialsCanMove(bool on);
};

}  // namespace sg
