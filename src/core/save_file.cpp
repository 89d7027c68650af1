// The save: which keys GameController writes, when the file is stamped and uploaded, and how a
// downloaded cloud copy is merged with the local file at login.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/localisation.h"

namespace sg {
namespace {
// A stamp as the merge reads it: a decimal integer; anything else (a damaged or foreign file)
// counts as 0, the oldest possible save.
int64_t ParseStamp(const std::string& text) {
  if (text.empty()) return 0;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return 0;
  return v;
}

}  // namespace

std::string GameController::MyBoolDataToString(const bool* flags, size_t n) {
  std::string out(n, '0');
  for (size_t i = 0; i < n; ++i)
    if (flags[i]) out[i] = '1';
  return out;
}

std::string GameController::GetTimeStamp() {
  double seconds = Application::Current().host().LocalWallClock();
  return std::to_string(static_cast<int64_t>(std::nearbyint(seconds)));  // ties to even
}

void GameController::SaveAlbumData() {
  store().SetString("Chapter1_Album", MyBoolDataToString(Chapter1_AlbumState));
  store().SetString("Chapter2_Album", MyBoolDataToString(Chapter2_AlbumState));
  store().SetString("Chapter3_Album", MyBoolDataToString(Chapter3_AlbumState));
  store().SetString("Achievement", MyBoolDataToString(AchievementState));
}

void GameController::SaveDataToDisk() {
  if (!cloudSettled()) {
    store().Flush();
    return;
  }
  store().SetString("SaveTime", GetTimeStamp());
  store().SetString("playerOpenId", playerOpenId);
  store().Flush();
  if (IsUploadingData) {
    // One still waiting to start reads the file as it then is; one already sent does not, and
    // without another the cloud would miss this save until the next one.
    if (uploadInFlight) savedWhileUploading = true;
    return;
  }
  IsUploadingData = true;
  Invoke("uploadDataToCloud", 1.0);  // game time: waits while the game's time stands
}

void GameController::UploadAnswered() {
  IsUploadingData = uploadInFlight = false;
  if (!savedWhileUploading) return;
  savedWhileUploading = false;
  IsUploadingData = true;
  Invoke("uploadDataToCloud", 1.0);
}

void GameController::uploadDataToCloud() {
  std::string text = store().FileText();
  log::Info("上传json数据：" + text);
  if (!cloud_) {
    IsUploadingData = false;  // no cloud on this device: the save stays local
    return;
  }
  if (!isUploadDataInited) {
    isUploadDataInited = true;
    cloud_->OnFlushed([ref = Ref<GameController>(this)](int code, const std::string& name) {
      if (!ref) return;
      log::Info("OnGameCloudFlush");
      if (code != 0) {
        log::Info("OnGameCloudFlush Fail");
        log::Info("云存档上传失败,失败代码: " + name);
      } else {
        log::Info("OnGameCloudFlush Success");
        log::Info("云存档上传成功");
      }
      ref->UploadAnswered();
    });
  }
  uploadInFlight = true;
  cloud_->Flush(text);
}

void GameController::ClearUpAllDataAndUpLoadToCloud() {
  store().DeleteAll();
  IsUploadingData = true;
  uploadDataToCloud();
}

void GameController::LoadFlags(const std::string& key, bool* flags, size_t n) {
  std::string text = store().GetString(key, "");
  for (size_t i = 0; i < n; ++i) flags[i] = i < text.size() && text[i] == '1';
}

int64_t GameController::MyGetData(const std::string& key, int64_t fallback) {
  if (store().HasKey(key)) return store().GetInt(key, fallback);
  store().SetInt(key, fallback);
  return fallback;
}

std::string GameController::MyGetData(const std::string& key, const std::string& fallback) {
  if (store().HasKey(key)) return store().GetString(key, fallback);
  store().SetString(key, fallback);
  return fallback;
}

void GameController::LoadDataFromDisk() {
  language = "zh-CN";
  LoadFlags("Chapter1_Album", Chapter1_AlbumState.data(), Chapter1_AlbumState.size());
  LoadFlags("Chapter2_Album", Chapter2_AlbumState.data(), Chapter2_AlbumState.size());
  LoadFlags("Chapter3_Album", Chapter3_AlbumState.data(), Chapter3_AlbumState.size());
  LoadFlags("Chapter1_EndingData", Chapter1_Ending.data(), Chapter1_Ending.size());
  LoadFlags("Chapter2_EndingData", Chapter2_Ending.data(), Chapter2_Ending.size());
  LoadFlags("Chapter3_EndingData", Chapter3_Ending.data(), Chapter3_Ending.size());
  LoadFlags("Achievement", AchievementState.data(), AchievementState.size());
  GirlName1Num = int(store().GetInt("GirlName1Num", 0));
  GirlName2Num = int(store().GetInt("GirlName2Num", 0));
  GirlName3Num = int(store().GetInt("GirlName3Num", 0));
  Chapter2_MaxLevel = int(MyGetData("Chapter2_MaxLevel", int64_t{0}));
  Chapter3_MaxLevel = int(MyGetData("Chapter3_MaxLevel", int64_t{0}));
  Chapter4_MaxLevel = int(MyGetData("Chapter4_MaxLevel", int64_t{0}));
  SaveDataToDisk();
}

void GameController::CreateNewSaveFile() {
  cloudSettled_ = true;  // the cloud has no save: this device's becomes the first
  InitAllData();
  SaveEndingData();
  SaveAlbumData();
  SetPlayerFinalSelect();
  store().SetInt("Chapter2_MaxLevel", 0);
  store().SetInt("Chapter3_MaxLevel", 0);
  store().SetInt("Chapter4_MaxLevel", 0);
  SaveDataToDisk();
}

void GameController::OverWriteSaveFile(const std::string& newSave) {
  InitAllData();
  // A cloud text that is not a save never replaces the local file: it counts as a failed
  // download, and the local save is used as it is.
  if (!PreferenceStore::IsSaveText(newSave)) {
    log::Error("the cloud save is not a save file; keeping the local save");
    return;
  }
  cloudSettled_ = true;
  PreferenceStore& s = store();
  std::string localText = s.FileText();
  std::string localTime = s.HasKey("SaveTime") ? s.GetString("SaveTime") : "0";
  std::string localId = s.GetString("playerOpenId", "");
  log::Info("playerOpenIdLocal:" + localId);

  // The cloud copy is read from memory, the winner decided, and the file written once: a
  // kill in the middle can never leave the losing save on disk.
  auto cloudStamp = PreferenceStore::StringIn(newSave, "SaveTime");
  std::string cloudTime = cloudStamp.value_or("");
  std::string cloudId = PreferenceStore::StringIn(newSave, "playerOpenId").value_or("");
  log::Info("playerOpenIdCloud:" + cloudId);

  bool takeCloud;
  if (localId != cloudId) {
    log::Info("云存档的玩家和登录玩家不是同一个玩家，用云存档");
    takeCloud = true;
  } else {
    log::Info("云存档的玩家和登录玩家是同一个玩家");
    if (cloudTime.empty()) {
      log::Info("云存档是老版本，用云存档覆盖本地");
      takeCloud = true;
    } else if (ParseStamp(cloudTime) > ParseStamp(localTime)) {
      log::Info("云存档比本地新，用云存档");
      takeCloud = true;
    } else {
      log::Info("云存档比本地老，用本地存档");
      takeCloud = false;
    }
  }
  s.ReplaceFile(takeCloud ? newSave : localText);
}

void GameController::SaveLanguage() {
  store().SetString("language", Localisation::Get().language());
  store().Flush();
}

}  // namespace sg
