/*
 * Finds or creates the single state object, resets its state and records progress in the
 * preference store. Level code reaches it through instance(), changes the public fields directly,
 * and uses the methods here where a change must also be stored. Some methods only set values in
 * the store, while the furthest-level setters flush it as well.
 */
#include "core/game_controller.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"

namespace sg {
namespace {
Ref<GameController>& Held() {
  static Ref<GameController> held;
  return held;
}
}  // namespace

void GameController::Describe(Schema<GameController>& s) {
  s.Operation("uploadDataToCloud", &GameController::uploadDataToCloud);
  s.Operation("SaveDataToDisk", &GameController::SaveDataToDisk);
}

// Unlike the event hub, this accepts an inactive object and creates one when none is found, so it
// can return a reference.
GameController& GameController::instance() {
  auto& held = Held();
  if (!held) {
    auto& app = Application::Current();
    GameController* found = nullptr;
    for (Scene* scene : {&app.scene(), &app.persistent()})
      scene->ForEachObject([&](Object& o) {
        if (!found && !o.destroyed()) found = o.Get<GameController>();
      });
    if (!found) found = &app.CreateObject("GameController").Add<GameController>();
    held = Ref<GameController>(found);
    found->Init();
  }
  return *held;
}

// Keeps the object through scene loads, so the state outlives the scene in which it was first
// asked for.
void GameController::Init() { DontDestroyOnLoad(object()); }

PreferenceStore& GameController::store() {
  return Application::Current().Service<PreferenceStore>();
}

// Assigns only the GameRunState base. Members declared in GameController itself, such as language,
// the vote tallies and the cloud link, keep their values, so where a new field is declared decides
// whether it is reset.
void GameController::InitAllData() { static_cast<GameRunState&>(*this) = GameRunState{}; }

// Resets the house and its inventory only; album flags, endings and names stay.
void GameController::InitLevel3Data() {
  IsFirstItem = true;
  Itemlist.clear();
  IsLivingRoomFirstTime = IsRefrigeFirstTime = IsGiftBoxFirstTime = IsExpressBoxFirstTime = true;
  IsLivingRoomFirstTime_Night = IsGiftBoxFirstTimeNight = true;
  IsLevel31Asked = false;
  IsCatToiletFirstTime = true;
  GiftBoxStateNight = 0;
  IsDoubtBefore = true;
  ItemSelected_Id = 0;
  PassWordNow = "000000000";
  IsGetPlanPaper = IsGetDirtyCloth = false;
  IsContainerFirstTime = true;
  IsBoxOpened = false;
  IsWashMachineFirst = true;
  IsWashMachineWorking = IsPlantWet = IsCleanClothInCloset = false;
  IsCakeEaten = IsBalconyLightOn = IsGotNecklace = IsGotBalconyPaper = false;
}

void GameController::UnLockAlbum(int chapter, int id) {
  bool* flags = nullptr;
  size_t n = 0;
  if (chapter == 1) flags = Chapter1_AlbumState.data(), n = Chapter1_AlbumState.size();
  if (chapter == 2) flags = Chapter2_AlbumState.data(), n = Chapter2_AlbumState.size();
  if (chapter == 3) flags = Chapter3_AlbumState.data(), n = Chapter3_AlbumState.size();
  if (flags) {
    // Chapter 1 has 20 flags, so id 19 is the last valid one and 20 returns without saving. A
    // chapter outside 1 to 3 has no flags, skips this block and goes straight to the saves.
    if (id < 0 || size_t(id) >= n) return;  // outside the chapter's pictures: nothing at all
    // Repeated unlocks stop here, so they cost no file write.
    if (flags[id]) return;
    flags[id] = true;
  }
  SaveAlbumData();
  SaveDataToDisk();
}

void GameController::SaveEndingData() {
  store().SetString("Chapter1_EndingData", MyBoolDataToString(Chapter1_Ending));
  store().SetString("Chapter2_EndingData", MyBoolDataToString(Chapter2_Ending));
  store().SetString("Chapter3_EndingData", MyBoolDataToString(Chapter3_Ending));
}

void GameController::SetPlayerFinalSelect() {
  store().SetInt("GirlName1Num", GirlName1Num);
  store().SetInt("GirlName2Num", GirlName2Num);
  store().SetInt("GirlName3Num", GirlName3Num);
}

// The level only ever rises: with 5 stored, 3 or 5 changes nothing, while 7 is set and flushed at
// once. The field and key must belong together.
void GameController::SetMaxLevel(int& field, const char* key, int level) {
  if (level <= field) return;
  field = level;
  store().SetInt(key, level);
  store().Flush();
}
void GameController::SetChapter2MaxLevel(int level) {
  SetMaxLevel(Chapter2_MaxLevel, "Chapter2_MaxLevel", level);
}
void GameController::SetChapter3MaxLevel(int level) {
  SetMaxLevel(Chapter3_MaxLevel, "Chapter3_MaxLevel", level);
}
void GameController::SetChapter4MaxLevel(int level) {
  SetMaxLevel(Chapter4_MaxLevel, "Chapter4_MaxLevel", level);
}

bool GameController::CheckAllHouseWorkDone() {
  // IsCatToiletFirstTime starts true and counts as done once it is false; the other three start
  // false.
  bool done = !IsCatToiletFirstTime && IsWashMachineWorking && IsPlantWet && IsCleanClothInCloset;
  // Ids count from zero, so this is the seventh of chapter 3's 12 pictures. Asking again after it
  // is unlocked has no further effect.
  if (done) UnLockAlbum(3, 6);
  return done;
}

}  // namespace sg
