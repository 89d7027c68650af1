// The bedroom on the Saturday of their anniversary. Their wedding photo, her make-up table, a
// gift bag in the closet he pretends not to see, the cat on the bed, the bathroom door, the trash
// box with her crumpled plan at the bottom, a dirty cloth to wash and, in the drawer container,
// her box locked with a padlock. The closet is where the clean clothes from the balcony go.
#pragma once

#include "levels/chapter3/bedroom.h"

namespace sg {

class LevelController_3_BedRoom : public BedRoomController {
 public:
  static void Describe(Schema<LevelController_3_BedRoom>& s);

  Ref<Object> DirtyCloth;
  Ref<Object> CleanCloth;  // the clean clothes as they lie in the closet once put away

  void OnGetPlanPaper() { GetItem(ItemIdType::PlanPaper); }
  void OnGetDirtyCloth();
  void OnClosetEvent();

 protected:
  int AlbumPicture() const override { return 2; }
  void SetUpRoom() override;
  void ListenToRoom() override;
  std::string SceneOf(const std::string& move) const override;
  void OnThirdTrashLook() override;
  std::string BoxOpenBlock() const override { return "Lock_Open"; }

 private:
  Routine ClosetHandle(CloseUp closet);
  void KeepInCloset();
};

}  // namespace sg
