/*
 * Checks which scene a start of the app loads and what it leaves in the device flags, and that
 * each contract button opens its own page. Starts share nothing but device.json, because Start
 * builds its application anew and drops it on return.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/account_link.h"
#include "engine/storage/device_flags.h"
#include "engine/test_app.h"
#include "shell/startup/first_launch.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// Each start is a new application over the same data folder, as on a phone.
class FirstLaunchTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("sg-launch-" + std::to_string(::getpid()));
  // Cleared beforehand too: a folder left by an aborted run with the same process id would turn a
  // first start into a second.
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // Runs one start and returns the name of the scene asked for, or an empty string if there was
  // none. A storedPopUp of 0 or more is saved after the launch controller's frame, so it
  // overwrites what that frame stored; the default of -1 writes nothing.
  std::string Start(int storedPopUp = -1) {
    test::TestApp t;
    auto flags = std::make_shared<DeviceFlags>(dir / "device.json");
    t.app.Provide(flags);
    std::string loaded;
    t.app.SetSceneBuilder([&](Application&, Scene&, std::string_view name) {
      loaded = name;
      return true;
    });
    t.app.CreateObject("Launch").Add<IosPermissonController>();
    t.Frames(1);
    if (storedPopUp >= 0) {  // what the login scene would store later in this run
      flags->SetInt("IsShowPolicyPopUp", storedPopUp);
      flags->Save();
    }
    return loaded;
  }
  // Reads the file afresh. A missing flag gives 1, so a 0 proves that it was really written.
  int Flag(const char* key) { return DeviceFlags(dir / "device.json").GetInt(key, 1); }
};

TEST_F(FirstLaunchTest, OnlyTheFirstStartClearsThePolicyPopUp) {
  EXPECT_EQ(Start(/*storedPopUp=*/1), "FirstScene");
  EXPECT_EQ(Flag("IsFirstLaunch"), 0);
  EXPECT_EQ(Flag("IsShowPolicyPopUp"), 1);  // the login scene asked for it again
  Start();
  EXPECT_EQ(Flag("IsShowPolicyPopUp"), 1);  // a second start leaves it alone
}

TEST_F(FirstLaunchTest, TheFirstStartSetsThePopUpFlagToZero) {
  Start();
  EXPECT_EQ(Flag("IsShowPolicyPopUp"), 0);
  EXPECT_EQ(Flag("IsFirstLaunch"), 0);
}

struct RecordingAccount : AccountLink {
  std::vector<std::string> opened;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

TEST(FirstLaunchPages, TheContractButtonsOpenTheFourPolicyPages) {
  test::TestApp t;
  auto account = std::make_shared<RecordingAccount>();
  t.app.Provide<AccountLink>(account);
  // Distinct letters show both which page was opened and in what order.
  t.app.Provide(std::make_shared<PageAddresses>(PageAddresses{"c", "p", "k", "s", "", ""}));
  auto& launch = t.app.CreateObject("Launch").Add<IosPermissonController>();
  launch.ContractButton1();
  launch.ContractButton2();
  launch.ContractButton3();
  launch.ContractButton4();
  EXPECT_EQ(account->opened, (std::vector<std::string>{"c", "p", "k", "s"}));
}

}  // namespace
}  // namespace sg
