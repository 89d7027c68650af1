// The one object that holds a run's whole state: every level's result, the album, ending and
// achievement flags, the furthest levels, the chapter-3 house and inventory, names and votes,
// volumes and gates. It lives on a persistent object made on first use, and owns the save.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/my_item.h"
#include "engine/scene/component.h"

namespace sg {
class PreferenceStore;

// Where a save goes after it is written, and where the true ending's vote is cast. The online
// services plug the cloud in here; with none, the save stays on this device and the vote is only
// logged.
class CloudSaveLink {
 public:
  virtual ~CloudSaveLink() = default;
  // Hands the save's bytes to the cloud; the answer comes later through `answered`.
  virtual void Flush(const std::string& bytes) = 0;
  // Registers the handler of every upload answer (error code, 0 = uploaded, and its name).
  virtual void OnFlushed(std::function<void(int code, const std::string& name)> handler) = 0;
  // Casts the true ending's vote for an answer; the cloud's answer is only logged.
  virtual void Vote(int voteid) = 0;
};

// Everything a login resets: each field at its value for a fresh run.
struct GameRunState {
  // ---- Chapter 1 level results
  bool IsChapter1_Success = false, IsChapter2_Movie_Success = false, IsChapter2_AllLike = false;
  int Int_Chapter3_Resturant_Found = 0;
  bool IsChapter3_FindResturantPerfect = false, IsChapter3_FindResturantPerfectBefore = false;
  bool IsChapter4_Food_Success = false, IsChapter5_HoldHand_Success = false;
  bool IsChapter6_Common_Success = false, IsChapter7_Argue_Success = false;
  bool IsChapter8_Listen_Success = false, IsChapter9_Contain_Success = false;
  bool IsBE = false, IsGE = false, IsPE = false;

  // ---- Shell, pause and options
  bool IsGamePaused = false;
  float volume_music = 0.5f, volume_soundeffect = 0.5f;

  // ---- Chapter 2
  bool IsLevel22Success = true, IsLevel24Success = false;
  int Chapter2EndLevel = 0;

  // ---- Chapter 3 house
  bool IsLevel31Asked = false, IsLivingRoomFirstTime = true, IsRefrigeFirstTime = true;
  bool IsGiftBoxFirstTime = true, IsExpressBoxFirstTime = true, IsCatToiletFirstTime = true;
  bool IsGetPlanPaper = false, IsGetDirtyCloth = false, IsContainerFirstTime = true;
  bool IsBoxOpened = false, IsWashMachineFirst = true, IsWashMachineWorking = false;
  bool IsPlantWet = false, IsCleanClothInCloset = false;
  int GiftBoxStateNight = 0;
  bool IsLivingRoomFirstTime_Night = true, IsGiftBoxFirstTimeNight = true, IsDoubtBefore = true;
  bool IsCakeEaten = false, IsBalconyLightOn = false, IsGotNecklace = false;
  bool IsGotBalconyPaper = false;

  // ---- Votes, inventory, puzzle state
  int ItemSelected_Id = 0;
  bool IsFirstItem = true;
  std::vector<MyItem> Itemlist;
  std::string PassWordNow = "000000000";
  bool IsPlayerCanClick = true;
  int GirlName1Num = 0, GirlName2Num = 0, GirlName3Num = 0;
  std::string UserBoyName, UserGirlName;

  // ---- Chapter 4
  bool IsLevel41Success = false, IsLevel42Success = false, IsLevel42GameSuccess = false;
  bool IsLevel43Success = false, IsLevel43StudySuccess = false, IsLevel44Success = false;
  bool IsLevel44WorkSuccess = false, IsLevel45Honest = false, IsLevel45Success = false;
  bool IsLevel4GoodEnd = false, IsToLevel47Direct = false;

  // ---- Saved arrays and progress
  std::array<bool, 20> Chapter1_AlbumState{};
  std::array<bool, 14> Chapter2_AlbumState{};
  std::array<bool, 12> Chapter3_AlbumState{};
  std::array<bool, 30> AchievementState{};
  std::array<bool, 3> Chapter1_Ending{}, Chapter2_Ending{};
  std::array<bool, 2> Chapter3_Ending{};
  int Chapter2_MaxLevel = 0, Chapter3_MaxLevel = 0, Chapter4_MaxLevel = 0;
  int Chapter1BECount = 0;
};

class GameController : public Component, public GameRunState {
 public:
  static void Describe(Schema<GameController>& s);
  static GameController& instance();

  // ---- Kept across a reset: the vote tallies fetched at login
  bool IsSurveyDataGet = false;
  int64_t GirlName1TotalNum = 0, GirlName2TotalNum = 0, GirlName3TotalNum = 0;

  // ---- Run and account
  std::string language = "zh-CN";
  std::string loginChannel = "Orbi";
  bool isUploadDataInited = false, IsUploadingData = false;
  // A save made while an upload is on its way, which sends that one again once it is answered.
  bool uploadInFlight = false, savedWhileUploading = false;
  std::string mUserIconUrl, mUserNameShown, playerOpenId;
  bool isGyro = false, isShowPermission = true;

  // ---- Operations
  void Init();
  void InitAllData();
  void InitLevel3Data();
  void UnLockAlbum(int chapter, int id);
  void SaveEndingData();
  void SetPlayerFinalSelect();
  void SetChapter2MaxLevel(int level);
  void SetChapter3MaxLevel(int level);
  void SetChapter4MaxLevel(int level);
  bool CheckAllHouseWorkDone();
  // The true ending's vote, cast through the application's cloud link.
  void Vote(int voteid);

  // ---- The chapter-3 inventory (inventory.cpp)
  void Itemlist_Add(const MyItem& item);
  void Itemlist_Lost(ItemIdType id);
  bool Itemlist_IsSelecting(ItemIdType id) const;
  bool Itemlist_IsHave(ItemIdType id) const;
  bool Itemlist_IsHaveOnce(ItemIdType id) const;
  void SelectNextItem(bool IsRight);
  // The item bar lives with the levels, above this folder, so it listens here: `refresh` runs
  // when an entry arrives or the selection leaves a used item, for as long as `owner` lives.
  void ListenInventory(Component& owner, std::function<void()> refresh);

  // The save (file layout and merge rules in save_file.cpp)
  void SaveAlbumData();
  void SaveDataToDisk();
  static std::string GetTimeStamp();
  static std::string MyBoolDataToString(const bool* flags, size_t n);
  template <size_t N>
  static std::string MyBoolDataToString(const std::array<bool, N>& flags) {
    return MyBoolDataToString(flags.data(), N);
  }
  void LoadDataFromDisk();
  int64_t MyGetData(const std::string& key, int64_t fallback);
  std::string MyGetData(const std::string& key, const std::string& fallback);
  void CreateNewSaveFile();
  void OverWriteSaveFile(const std::string& newSave);
  void uploadDataToCloud();
  void ClearUpAllDataAndUpLoadToCloud();
  void SaveLanguage();

  void SetCloudLink(CloudSaveLink* link) { cloud_ = link; }
  // Whether this run's download has settled (a cloud save merged, or none there): until then a
  // save is written to the file but neither stamped nor uploaded, so that one failed download
  // on a new phone never overwrites the player's cloud save with an empty one.
  bool cloudSettled() const { return cloud_ == nullptr || cloudSettled_; }
  PreferenceStore& store();

 private:
  void LoadFlags(const std::string& key, bool* flags, size_t n);
  void SetMaxLevel(int& field, const char* key, int level);
  void RaiseInventoryChanged();
  void UploadAnswered();  // the cloud's answer to an upload, uploaded or not
  std::vector<std::pair<Ref<Component>, std::function<void()>>> inventoryListeners_;
  CloudSaveLink* cloud_ = nullptr;
  bool cloudSettled_ = false;
};

}  // namespace sg
