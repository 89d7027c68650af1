/*
 * Checks that saved preferences survive damage, failed writes and sudden death of the process.
 * PreferenceStore keeps its values in memory and writes the whole file on every Set, while
 * DeviceFlags writes when Save is called. Tests read the file directly or open a second store on
 * the same path, so that they see the disk and not the first store's memory. Each test works in a
 * folder of its own, made in SetUp and removed in TearDown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>

#include <filesystem>

#include "engine/scene/log.h"
#include "engine/storage/device_flags.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test processes running at the same time out
    // of each other's folders.
    dir = fs::temp_directory_path() /
          ("sg-store-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    log::SetEcho(false);
  }
  // One test takes write permission away from the folder. It has to be given back before
  // remove_all, because files cannot be deleted from a folder that is not writable.
  void TearDown() override {
    log::SetEcho(true);
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(StoreTest, WritesTheSaveLayoutCompactlyInKeyOrder) {
  PreferenceStore store(dir / "saveData.txt");
  store.SetString("Chapter1_Album", "10100000000000000000");
  store.SetInt("Chapter2_MaxLevel", 3);
  store.SetString("SaveTime", "1700000000");
  store.SetString("Chapter1_Album", "11100000000000000000");  // replaced in place
  // No save call comes before this read: each Set has already reached the file. Values are grouped
  // by type, and a type without values still gets its empty list.
  EXPECT_EQ(*files::Read(dir / "saveData.txt"),
            R"({"StringData":[{"Key":"Chapter1_Album","Value":"11100000000000000000"},)"
            R"({"Key":"SaveTime","Value":"1700000000"}],"IntData":[{"Key":"Chapter2_MaxLevel",)"
            R"("Value":3}],"FloatData":[],"BoolData":[]})");

  PreferenceStore again(dir / "saveData.txt");
  EXPECT_EQ(again.GetInt("Chapter2_MaxLevel"), 3);
  EXPECT_EQ(again.GetString("Missing", "x"), "x");
  EXPECT_TRUE(again.HasKey("SaveTime"));
}

TEST_F(StoreTest, AnAbsentFileIsCreatedEmptyOnFirstRead) {
  PreferenceStore store(dir / "saveData.txt");
  EXPECT_EQ(store.FileText(), PreferenceStore::EmptySave());
  EXPECT_TRUE(fs::exists(dir / "saveData.txt"));
}

TEST_F(StoreTest, ADamagedSaveIsKeptAsideAndReplacedByAnEmptyOne) {
  // Three kinds of damage: text that is not JSON, a number where StringData needs a text, and a
  // top level that is a list instead of an object.
  for (std::string bad : {"{not json", R"({"StringData":[{"Key":"a","Value":3}]})", "[1,2]"}) {
    ASSERT_TRUE(files::WriteAtomic(dir / "saveData.txt", bad));
    PreferenceStore store(dir / "saveData.txt");
    EXPECT_EQ(store.GetString("a", "none"), "none") << bad;
    EXPECT_EQ(*files::Read(dir / "saveData.txt"), PreferenceStore::EmptySave());
    EXPECT_FALSE(PreferenceStore::IsSaveText(bad));
  }
  // The number rises with each damaged file, so an older one set aside is not overwritten: the
  // first text is in damaged-1 and the third in damaged-3.
  EXPECT_EQ(*files::Read(dir / "saveData.damaged-1.txt"), "{not json");
  EXPECT_TRUE(fs::exists(dir / "saveData.damaged-3.txt"));
}

TEST_F(StoreTest, ReplacingTheFileDropsTheMemoryCopy) {
  PreferenceStore store(dir / "saveData.txt");
  store.SetString("playerOpenId", "local");
  store.ReplaceFile(R"({"StringData":[{"Key":"playerOpenId","Value":"cloud"}]})");
  EXPECT_EQ(store.GetString("playerOpenId"), "cloud");
}

TEST_F(StoreTest, AnUnwritableFolderKeepsTheOldSaveWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  PreferenceStore store(dir / "saveData.txt");
  store.SetString("Achievement", "1");
  ::chmod(dir.c_str(), 0555);
  // The folder now refuses new files, so this write fails. The disk keeps "1" while the store goes
  // on with "0".
  store.SetString("Achievement", "0");
  EXPECT_NE(files::Read(dir / "saveData.txt")->find("\"1\""), std::string::npos);
  EXPECT_EQ(store.GetString("Achievement"), "0");  // play goes on with the memory copy
}

TEST_F(StoreTest, AFailedWriteIsReportedAndLeavesTheTargetAlone) {
  // A folder standing where the file should be: the rename must fail, whoever we are.
  fs::create_directories(dir / "saveData.txt" / "x");
  EXPECT_FALSE(files::WriteAtomic(dir / "saveData.txt", "new"));
  EXPECT_TRUE(fs::is_directory(dir / "saveData.txt"));
  // A failed write must not leave its temporary file beside the target.
  EXPECT_FALSE(fs::exists(dir / "saveData.txt.writing"));
}

TEST_F(StoreTest, DeviceFlagsReachTheDiskOnSave) {
  DeviceFlags flags(dir / "device.json");
  EXPECT_EQ(flags.GetInt("IsFirstLaunch", 1), 1);
  flags.SetInt("IsFirstLaunch", 0);
  // A new DeviceFlags reads the disk, where nothing is written yet, so it answers the default 1
  // although flags already holds 0.
  EXPECT_EQ(DeviceFlags(dir / "device.json").GetInt("IsFirstLaunch", 1), 1);
  ASSERT_TRUE(flags.Save());
  EXPECT_EQ(DeviceFlags(dir / "device.json").GetInt("IsFirstLaunch", 1), 0);
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

TEST_F(StoreTest, AHostileSaveIsRefusedWithoutHarm) {
  // Nesting this deep could exhaust the stack of a parser that calls itself for each bracket.
  std::string deep(100000, '[');
  std::string cases[] = {
      deep,
      std::string(R"({"StringData":[{"Key":"a","Value":")") + "\xff\xfe" + R"("}]})",  // not UTF-8
      R"({"IntData":[{"Key":"n","Value":1e400}]})",  // a number too big
      R"({"IntData":[{"Key":"n","Value":123456789012345678901234567890}]})",
      R"({"StringData":[{"Key":["x"],"Value":"v"}]})",  // a key of the wrong kind
      R"({"StringData":[{"Key":"a","Value":{"Value":{"Value":{}}}}]})",
  };
  for (const std::string& text : cases) {
    // The message is cut to 60 characters because the first case alone is 100000 long.
    EXPECT_FALSE(PreferenceStore::IsSaveText(text)) << text.substr(0, 60);
    ASSERT_TRUE(files::WriteAtomic(dir / "saveData.txt", text));
    PreferenceStore store(dir / "saveData.txt");
    EXPECT_EQ(store.GetInt("n", 7), 7);
    EXPECT_EQ(store.FileText(), PreferenceStore::EmptySave());
  }
}

// A process that saves over and over is killed at random moments; the file it leaves is
// always a whole save, the old one or the new one.
TEST_F(StoreTest, AKillAtAnyMomentLeavesAWholeSave) {
  // A fixed seed gives the same delays in each run, though the moment the kill lands still depends
  // on the scheduler.
  std::mt19937 rng(42);
  // The file stays between rounds. From the second round on the wait for it ends at once, so the
  // kill may also come before the new child's first save, and then the previous round's file must
  // still be whole.
  for (int round = 0; round < 20; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceStore store(dir / "saveData.txt");
      // The loop has no end, so the child cannot return into the test framework; it runs until it
      // is killed. The value's length goes from 30 to 36 and back, so successive saves differ in
      // size and a mix of two would not parse as one.
      for (int i = 0;; ++i) store.SetString("Achievement", std::string(30 + i % 7, '1'));
    }
    // From its first whole save on (a busy machine may take a while to run the child at all),
    // then a random moment later.
    for (int wait = 0; wait < 5000 && !std::filesystem::exists(dir / "saveData.txt"); ++wait)
      ::usleep(1000);
    ::usleep(std::uniform_int_distribution<int>(200, 20000)(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for by now, so nothing is still writing while the file is read.
    auto text = files::Read(dir / "saveData.txt");
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(PreferenceStore::IsSaveText(*text)) << "round " << round << ": " << *text;
  }
}

}  // namespace
}  // namespace sg
