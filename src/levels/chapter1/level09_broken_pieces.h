// Level 9: his flat, his blue mug in pieces on the floor and her braced on the sofa. When the
// story opens the moment the pieces can be picked up, each with a little sweep; at the second
// she stands up to help and the story runs "Success".
#pragma once

#include <vector>

#include "levels/common/level_controller.h"

namespace sg {

// A piece of the mug: picked up once, it fades away with a sweep.
class ItemBeClicked : public Component {
 public:
  static void Describe(Schema<ItemBeClicked>& s);
  void OnItemBeClicked();
};

class LevelController_9 : public HiddenMomentLevel {
 public:
  static void Describe(Schema<LevelController_9>& s);
  void Start() override;

  void IsReadyBeClicked() override;
  void OnHidenObjClicked();
  void AllCrashDisappear();
  void SaveDataFromGameControl() override;

  std::vector<Ref<Object>> Crashes;  // the pieces, each with a box collider and ItemBeClicked
  int CrashBeTakenCount = 0;
  Ref<Object> standgirl, sitgirl;

  static constexpr int kPiecesToPickUp = 2;  // she gets up after the second

 protected:
  std::string NextScene() const override { return "level10"; }

 private:
  void EnablePieces(bool enabled);
};

}  // namespace sg
