// What the six rooms of the chapter-3 house share. The flat is explored room by room, by day and
// by night: the player touches things and each tells something, close-ups open over a black
// background and close on a touch of it, the item in hand can be looked at large, and doors lead
// to the other rooms. A room keeps nothing across scenes: what must outlive it (the items, the
// first visits, the chores, the dials) lives in the GameController, which a room reads when it
// opens and writes as the player acts.
//
// One gate keeps the player from doing two things at once: a touch counts only while the room
// shows what the handler expects (the room itself, or the close-up the thing lies in) and no talk
// runs. Every block a touch starts ends by calling TalkDone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/my_item.h"
#include "core/sound_effects.h"
#include "levels/common/level_controller.h"

namespace sg {

class RoomController : public TalkWaitingLevel {
 public:
  // What the player looks at. Each room adds one value per close-up of its own, from 2 on.
  enum GameState : int32_t { Explore = 0, SelectItemCloseUp = 1 };

  static void Describe(Schema<RoomController>& s);

  Ref<Object> ItemUI;    // the item bar, shown with the first item held
  Ref<Object> AllBlack;  // covers the room until exploring begins
  Ref<Object> BlackBg;   // behind a close-up; a touch on it raises "blackbg"
  int32_t state = Explore;

  void Start() override;
  void OnForeSayDone() override;

  void GetItem(ItemIdType id);
  void UseItem(ItemIdType id);
  void OnSelectedItemClicked();
  void OnBlackBg();
  // Fades the close-up and the background out, then the room is explored again.
  Routine EndCloseUpHandle(Object* closeUp);

  void ToLivingRoom();
  void ToBedRoom();
  void ToBalcony();

  void SetNoColor(Object* object);
  void MyColorFadeIn(Object* object, float time);
  void MyColorFadeOut(Object* object, float time);
  void MyColorTo(Object* object, glm::vec4 colour, float time);

 protected:
  // A close-up of the room: what it shows, how it sounds, and the talk of its first visit.
  struct CloseUp {
    int32_t value = 0;              // its GameState
    Ref<Object>* object = nullptr;  // the close-up's scene object
    AudioKey opens{}, closes{};
    bool* firstVisit = nullptr;  // a GameController flag, or none
    std::string firstBlock;      // the block of the first visit
  };

  // What each room says of itself.
  virtual std::vector<CloseUp> CloseUps() { return {}; }
  virtual int AlbumPicture() const = 0;       // the chapter-3 picture this room unlocks
  virtual int MaxLevel() const { return 0; }  // the chapter-3 level it raises to; 0 none
  virtual void SetUpRoom() {}                 // the scenery as the GameController records it
  virtual void ListenToRoom() {}              // the room's own objects on the event hub
  virtual bool ListensFromStart() const { return false; }  // the balconies
  virtual bool IsBusy() const { return false; }            // a room routine keeps the close-up open
  virtual std::string SceneOf(const std::string& move) const;  // "ToBedRoom" → its scene
  // Ends the close-up that `state` names: its closing sound, then EndCloseUpHandle. A room with
  // more to do on closing (the gift box's dials) adds it and calls this.
  virtual void CloseCloseUp();

  // The gate every touch handler passes: the room shows `expected` and no talk runs. On passing,
  // a talk is under way.
  bool PassGate(int32_t expected = Explore);
  // The commonest handler: through the gate, then the block.
  void Tell(const std::string& block, int32_t expected = Explore);
  // A door: through the gate, its sound, then its block, which ends by calling the move.
  void Door(const std::string& block);
  // Opens a close-up of CloseUps() and waits until its first visit has been told.
  void OpenCloseUp(int32_t value);
  Routine CloseUpOpening(CloseUp closeUp);
  // The gate of a close-up's opening: the room is explored and no talk runs. On passing, `state`
  // names the close-up at once, so that a second touch in the same frame is refused; a room whose
  // close-up goes on in steps of its own starts its routine on the close-up this returns.
  const CloseUp* EnterCloseUp(int32_t value);
  // Its sound, the close-up and the background faded in, and the moment they take to settle.
  Routine ShowCloseUp(CloseUp closeUp);
  const CloseUp* FindCloseUp(int32_t value);
  void EnableBlackBg(bool on);
  // Listens to a thing of the room: `handler` is a touch handler of this room's type.
  template <class Room>
  void On(const char* event, void (Room::*handler)()) {
    MyEventManager::StartListening(event, Listen(static_cast<Room*>(this), handler));
  }
  void RunBlock(const std::string& block);
  void PlaySE(AudioKey key);

 private:
  Routine MainHandle();
  Routine ItemCloseUpHandle();
  void ListenToBar();
  void OnItemTextDone();  // the bar's close-up has ended its talk
  void LoadScene(const std::string& move);
  std::vector<CloseUp> closeUps_;  // filled at start, so the pointers stay this room's
};

}  // namespace sg
