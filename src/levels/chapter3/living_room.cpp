/*
 * Holds the set-up and the moves that the living rooms have in common. Start gathers the
 * paintings' animators and puts the stored reading back on the wheels; the room controller it
 * builds on asks this class for its close-ups, scenes and listeners. LiftCover, OpenPictures and
 * DialsMatch are pieces from which a room puts together its own opening of the box.
 */
#include "levels/chapter3/living_room.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter3/gift_box_bolts.h"
#include "levels/chapter3/gift_box_lock.h"

namespace sg {

using LR = LivingRoom;

void LivingRoom::Describe(Schema<LR>& s) {
  s.Base<RoomController>();
  s.Field("Refrige_CloseUp", &LR::Refrige_CloseUp);
  s.Field("GiftBox_CloseUp", &LR::GiftBox_CloseUp);
  s.Field("GiftBox_Cover1", &LR::GiftBox_Cover1);
  s.Field("GiftBox_Cover2", &LR::GiftBox_Cover2);
  s.Field("GiftBox_Cover3", &LR::GiftBox_Cover3);
  s.Field("GiftBox_Closed", &LR::GiftBox_Closed);
  s.Field("GiftBox_Frame", &LR::GiftBox_Frame);
  s.Field("GiftBox_MessageText", &LR::GiftBox_MessageText);
  s.Field("PictureContainer1", &LR::PictureContainer1);
  s.Field("PictureContainer2", &LR::PictureContainer2);
  s.Field("dialcontrol", &LR::dialcontrol);
  s.Field("CoverStickControl", &LR::CoverStickControl);
  s.Operation("GetPen", &LR::GetPen);
  s.Operation("GetKey", &LR::GetKey);
  s.RunsBlocks({"Sofa", "TravelPicture", "Kitchen", "Refrige", "ToBedRoom"});
}

void LivingRoom::Start() {
  RoomController::Start();
  auto under = [](const Ref<Object>& container) {
    // A scene without the container gets an empty list, so playing its paintings does nothing.
    return container ? container->GetAllInChildren<Animator>(true) : std::vector<Animator*>{};
  };
  PictureGroupAnime_1 = under(PictureContainer1);
  PictureGroupAnime_2 = under(PictureContainer2);
  if (dialcontrol) dialcontrol->InitAllDials(GameController::instance().PassWordNow);
}

std::vector<RoomController::CloseUp> LivingRoom::CloseUps() {
  auto& game = GameController::instance();
  // The fridge's first look is told once a day: the night starts the flag again.
  return {{ReFrige, &Refrige_CloseUp, AudioKey::Level31_RefrigeOpen, AudioKey::Level31_RefrigeClose,
           &game.IsRefrigeFirstTime, "Refrige"},
          {GiftBox, &GiftBox_CloseUp, AudioKey::Level31_OpenGiftBox, AudioKey::Level31_OpenGiftBox,
           nullptr, ""}};
}

// Any other move gives an empty name.
std::string LivingRoom::SceneOf(const std::string& move) const {
  return move == "ToBedRoom" ? BedRoom() : "";
}

void LivingRoom::ListenToRoom() {
  auto listen = [this](const char* event, void (LR::*handler)()) {
    MyEventManager::StartListening(event, Listen(this, handler));
  };
  listen("Sofa", &LR::OnSofaEvent);
  listen("TravelPicture", &LR::OnTravelPictureEvent);
  listen("Refrige", &LR::OnRefrigeEvent);
  listen("Kitchen", &LR::OnKitchenEvent);
}

void LivingRoom::CloseCloseUp() {
  // The state is read before the base class closes the close-up, while it still tells which one
  // was open.
  if (state == GiftBox) SetDialsCanMove(false);
  RoomController::CloseCloseUp();
}

// Without wheels in the scene the code never matches.
bool LivingRoom::DialsMatch() { return dialcontrol && dialcontrol->IsMatchNum(PassWord); }

void LivingRoom::SetDialsCanMove(bool on) {
  if (dialcontrol) dialcontrol->SetDialsCanMove(on);
}

// Takes about 4.2 seconds. The cover is tested again after each wait, as it may have gone
// meanwhile. The slide starts at 2.2 seconds, before the 3-second growth has ended, and the cover
// is hidden 2 seconds into its own 3, about 20 of the 30 units along.
Routine LivingRoom::LiftCover(Ref<Object> cover) {
  if (!cover) co_return;
  glm::vec3 scale = cover->transform().localScale();
  ScaleTo(*cover, {1.1f * scale.x, 1.1f * scale.y, 1}, {.time = 3s, .ease = Ease::Linear});
  co_await Wait(2.2);
  if (!cover) co_return;
  MoveBy(*cover, {30, 0, 0}, {.time = 3s, .ease = Ease::Linear});
  co_await Wait(2.0);
  if (cover) cover->SetActive(false);
}

void LivingRoom::OpenPictures(const std::vector<Animator*>& pictures) {
  for (Animator* a : pictures) a->Play("Open");
}

}  // namespace sg
