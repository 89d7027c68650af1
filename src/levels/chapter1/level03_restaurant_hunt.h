// Level 3: his desk, the weekend folder open. Restaurants fall in four waves and the good ones
// are touched into the folder; then three shell games hide restaurants under cups, faster each
// time and interrupted by fake adverts. The folder's score becomes the restaurant class that
// level 4 reads, and a perfect run earns its own album picture.
//
// The falling waves and the scoring are in level03_restaurant_hunt.cpp, the cup games in
// level03_cup_games.cpp.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene_loader.h"
#include "levels/chapter1/level03_cups.h"
#include "levels/common/level_controller.h"

namespace sg {

class StoreController;

// The score table: the restaurant class of a folder score.
int RestaurantClass(int score);

class LevelController_3 : public HiddenMomentLevel {
 public:
  static void Describe(Schema<LevelController_3>& s);

  std::vector<TemplateRef> GoodStores, BadStores;
  Ref<Object> folder;
  TemplateRef MagicCap;
  std::vector<Ref<Object>> MagicCaps;
  TemplateRef XunLeiPopUp, KunPopUp;

  void Start() override;
  void IsReadyBeClicked() override;
  void OnHidenObjClicked();
  void OnPickResturantStart();
  void LoadDataFromGameControl() override;
  void SaveDataFromGameControl() override;

  static bool IsPosDownSight(const Object& store);

  // The routines, each ending when its wave does.
  Routine MainHandler();
  Routine Wave1();
  Routine Wave2();
  Routine Wave3();
  Routine Wave4();
  Routine Wave5();
  Routine Wave7();
  Routine Wave8();

  // The cup operations (level03_cup_games.cpp).
  Routine CapsMovementHandle(float movetime, int changetime);
  Routine ExChangeProcess(int cap1id, int cap2id, float movetime);
  void Exchange(int cap1id, int cap2id, float movetime);
  void GoUp(int capid, float movetime);
  void GoDown(int capid, float movetime);
  Routine PopUpObj(TemplateRef obj, float delay);
  void OpenCap(int capid);

 protected:
  std::string NextScene() const override { return "level4"; }

 private:
  struct FallingWave {
    int good, bad;
    std::vector<glm::vec2> positions;
    float speed;
  };
  using Stores = std::vector<Ref<StoreController>>;

  Routine Fall(FallingWave wave);
  // A copy of a template chosen at random, sent to the folder when it goes.
  StoreController* NewStore(bool good);
  StoreController* NewPickStore(bool good);  // not clickable until the pick
  static void ScaleIn(Object& store, glm::vec3 scale);
  // A cup ten units above the store, brought down onto it in a second.
  Ref<Object> CupOver(StoreController& store, bool bringDown);
  static void BringDown(Object& cup, const StoreController& store);
  static void Cover(const Stores& stores, const std::vector<Ref<Object>>& cups);
  glm::vec3 Centre() const;
  static void MakePickable(const Stores& picks);
  Routine SinglePick(Stores picks);
  Routine FinishPick(Stores picks);
  Routine DoublePick(Stores picks);
  static Routine WaitForPick(const Stores& picks, Ref<StoreController>& picked);
  static void TakeOut(Stores& picks, const Ref<StoreController>& picked);
  static void ShrinkAway(const Stores& left);

  CupMoves moves_{4, 1};
};

}  // namespace sg
