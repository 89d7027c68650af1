// The bedroom in lamplight, the evening of their anniversary. The water runs behind the bathroom
// door, she has left a note in the closet and another on the box in the drawer container, and
// the key from under the cake opens the box: inside lies the electric pen the balcony's lights
// need.
#pragma once

#include "levels/chapter3/bedroom.h"

namespace sg {

class LevelController_3_BedRoomNight : public BedRoomController {
 public:
  static void Describe(Schema<LevelController_3_BedRoomNight>& s);

  Ref<Object> EletricPen;  // the pen lying in the box

  void LoadDataFromGameControl() override;
  void OnToiletDoorEvent() override;
  void OnClosetEvent() { OpenCloseUp(Closet); }
  void OnNoteClosetEvent() { Tell("NoteCloset", Closet); }
  void OnNoteBoxEvent() { Tell("NoteBox", Container); }

 protected:
  int AlbumPicture() const override { return 3; }
  void ListenToRoom() override;
  std::string SceneOf(const std::string& move) const override;
  // At night the plan paper is only a memory: no sound and no picture.
  void OnThirdTrashLook() override;
  std::string BoxOpenBlock() const override { return "BoxOpen"; }
  Routine TakeFromBox() override;
  void ShowBox(bool opened) override;
};

}  // namespace sg
