#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "engine/test_app.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

struct FakeCloud : CloudSaveLink {
  std::vector<std::string> uploads;
  std::function<void(int, const std::string&)> answer;
  void Flush(const std::string& bytes) override { uploads.push_back(bytes); }
  void OnFlushed(std::function<void(int, const std::string&)> h) override { answer = std::move(h); }
  void Vote(int) override {}
};

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sg-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    gc = &GameController::instance();
    gc->SetCloudLink(&cloud);
    log::SetEcho(false);
    // A login whose download found no cloud save: the first save goes up and is answered.
    gc->CreateNewSaveFile();
    t.Seconds(1.1);
    cloud.answer(0, "Success");
    cloud.uploads.clear();
  }
  void TearDown() override {
    log::SetEcho(true);
    fs::remove_all(dir);
  }
  std::string File() { return *files::Read(dir / "saveData.txt"); }
  std::string Save(const std::string& id, const std::string& time) {
    std::string out = R"({"StringData":[)";
    out += R"({"Key":"playerOpenId","Value":")" + id + R"("})";
    if (!time.empty()) out += R"(,{"Key":"SaveTime","Value":")" + time + R"("})";
    return out + R"(],"IntData":[],"FloatData":[],"BoolData":[]})";
  }
  test::TestApp t;
  fs::path dir;
  FakeCloud cloud;
  GameController* gc = nullptr;
};

TEST_F(SaveTest, FlagStringsReadShortAndLongLayouts) {
  auto& store = *t.app.Find<PreferenceStore>();
  struct Case {
    std::string stored;
    std::vector<int> unlocked;
  } cases[] = {
      {"10100000000000000000", {0, 2}},
      {"111111111111", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // an older, shorter layout
      {"0000000000000000000011111", {}},                         // only the first 20 count
      {"", {}},
  };
  for (auto& c : cases) {
    store.SetString("Chapter1_Album", c.stored);
    gc->LoadDataFromDisk();
    std::vector<int> got;
    for (int i = 0; i < 20; ++i)
      if (gc->Chapter1_AlbumState[i]) got.push_back(i);
    EXPECT_EQ(got, c.unlocked) << c.stored;
  }
}

TEST_F(SaveTest, LoadingWritesMissingMaximaAndForcesChinese) {
  gc->language = "ja";
  gc->LoadDataFromDisk();
  EXPECT_EQ(gc->language, "zh-CN");
  EXPECT_NE(File().find(R"({"Key":"Chapter3_MaxLevel","Value":0})"), std::string::npos);
  EXPECT_NE(File().find(R"({"Key":"SaveTime","Value":"1700000000"})"), std::string::npos);
}

TEST_F(SaveTest, AlbumUnlocksSaveOnceAndMaximaOnlyRise) {
  gc->UnLockAlbum(1, 0);
  std::string first = File();
  t.host.wallClock += 10;
  gc->UnLockAlbum(1, 0);
  EXPECT_EQ(File(), first);  // already unlocked: nothing written
  gc->UnLockAlbum(4, 0);     // no such chapter: no flag, but a stamped save
  EXPECT_NE(File(), first);

  gc->SetChapter2MaxLevel(5);
  gc->SetChapter2MaxLevel(3);
  EXPECT_EQ(gc->Chapter2_MaxLevel, 5);
  EXPECT_NE(File().find(R"({"Key":"Chapter2_MaxLevel","Value":5})"), std::string::npos);
}

TEST_F(SaveTest, SavesWithinOneSecondMakeOneUploadAndAFailureRearms) {
  gc->SaveDataToDisk();
  t.Seconds(0.5);
  gc->SaveDataToDisk();
  t.Seconds(0.6);
  ASSERT_EQ(cloud.uploads.size(), 1u);
  EXPECT_EQ(cloud.uploads[0], File());
  cloud.answer(7, "NetworkError");
  gc->SaveDataToDisk();
  t.Seconds(1.1);
  EXPECT_EQ(cloud.uploads.size(), 2u);
}

// A save made while the last upload is on its way goes up after it, never just stays local.
TEST_F(SaveTest, ASaveDuringAnUploadGoesUpOnceThatIsAnswered) {
  gc->SaveDataToDisk();
  t.Seconds(1.1);
  ASSERT_EQ(cloud.uploads.size(), 1u);
  gc->SaveAlbumData();  // while the first is unanswered: no second upload alongside it
  gc->SaveDataToDisk();
  t.Seconds(2);
  EXPECT_EQ(cloud.uploads.size(), 1u);
  cloud.answer(0, "Success");
  t.Seconds(1.1);
  ASSERT_EQ(cloud.uploads.size(), 2u);
  EXPECT_EQ(cloud.uploads[1], File());
  cloud.answer(0, "Success");
  t.Seconds(2);
  EXPECT_EQ(cloud.uploads.size(), 2u) << "nothing new was saved meanwhile";
  EXPECT_FALSE(gc->IsUploadingData);
}

TEST_F(SaveTest, MergeDecidesBySameIdAndNewerStamp) {
  struct Case {
    std::string localId, localTime, cloudId, cloudTime;
    bool cloudWins;
  } cases[] = {
      {"p1", "100", "p1", "100", false},  // equal: local
      {"p1", "100", "p1", "101", true},   // cloud a second newer
      {"p1", "100", "p1", "99", false},
      {"p1", "100", "p1", "", true},       // cloud without a stamp: an older version's save
      {"", "100", "p2", "1", true},        // a local file with no id always takes the cloud
      {"p1", "100", "p2", "1", true},      // another player's cloud save wins
      {"p1", "garbage", "p1", "5", true},  // an unreadable stamp counts as 0
      {"p1", "100", "p1", "12x", false},
  };
  auto& store = *t.app.Find<PreferenceStore>();
  for (auto& c : cases) {
    std::string local = Save(c.localId, c.localTime), cloudText = Save(c.cloudId, c.cloudTime);
    store.ReplaceFile(local);
    gc->OverWriteSaveFile(cloudText);
    EXPECT_EQ(File(), c.cloudWins ? cloudText : local)
        << c.localId << "/" << c.localTime << " vs " << c.cloudId << "/" << c.cloudTime;
  }
}

TEST(SaveBeforeDownload, AFailedDownloadLoadsTheLocalSaveButNeverStampsOrUploadsIt) {
  auto dir = fs::temp_directory_path() / ("sg-save-failed-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  test::TestApp t;
  t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
  FakeCloud cloud;
  auto& gc = GameController::instance();
  gc.SetCloudLink(&cloud);
  log::SetEcho(false);
  // A new phone whose download failed: the empty local save must not go up over the cloud's.
  gc.LoadDataFromDisk();
  gc.UnLockAlbum(1, 0);
  t.Seconds(2);
  EXPECT_TRUE(cloud.uploads.empty());
  EXPECT_EQ(files::Read(dir / "saveData.txt")->find("SaveTime"), std::string::npos);
  EXPECT_TRUE(gc.Chapter1_AlbumState[0]);  // play goes on, kept on this device
  log::SetEcho(true);
  fs::remove_all(dir);
}

TEST_F(SaveTest, ACloudTextThatIsNoSaveNeverReplacesTheLocalFile) {
  auto& store = *t.app.Find<PreferenceStore>();
  std::string local = Save("p1", "100");
  store.ReplaceFile(local);
  for (std::string bad : {"<html>gateway</html>", R"({"StringData":"oops"})", ""}) {
    gc->OverWriteSaveFile(bad);
    EXPECT_EQ(File(), local) << bad;
  }
}

}  // namespace
}  // namespace sg
