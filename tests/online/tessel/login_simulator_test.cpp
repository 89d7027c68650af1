// The development run's login simulator, on a project folder of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "online/tessel/corvo_editor_data.h"
#include "online/tessel/tessel_login.h"
#include "tessel_fixture.h"

namespace sg {
namespace {

class LoginSimulatorTest : public test::TesselTest {
 protected:
  std::filesystem::path data = dir / "Assets/Tessel/Scripts/CorvoEditor/Data";
  std::string token = CorvoEditorData::simulatorToken;

  void SetUp() override {
    TesselTest::SetUp();
    CorvoEditorData::projectDir = dir;
    std::filesystem::create_directories(data);
  }
  void TearDown() override {
    CorvoEditorData::projectDir = ".";
    CorvoEditorData::simulatorToken = token;
    TesselTest::TearDown();
  }
  void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(LoginSimulatorTest, ALoginAnswersFromTheChannelsFileWithTheSimulatorsToken) {
  const std::string file = R"({"methodNameID":1,"openid":"dev-1","token":"from-the-file"})";
  Write(data / "OrbiLoginData.txt", file);
  CorvoEditorData::simulatorToken = "configured-token";
  std::optional<TesselLoginRet> got;
  auto sub = TesselLogin::LoginRetEvent.Subscribe([&](const TesselLoginRet& r) { got = r; });

  TesselLogin::CorvoEditorLogin(112, "Orbi", "");
  EXPECT_FALSE(got);  // it comes as a native answer does: on the next frame
  EXPECT_EQ(Read(data / "LoginData.txt"), file);
  t.Frames(1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->MethodNameId, 112);
  EXPECT_EQ(got->Token, "configured-token");
  EXPECT_EQ(got->OpenId, "dev-1");
  EXPECT_FALSE(logs.Mentions("configured-token"));
}

TEST_F(LoginSimulatorTest, MissingOrRefusedDataAnswersNothing) {
  int answers = 0;
  auto sub = TesselLogin::LoginRetEvent.Subscribe([&](const TesselLoginRet&) { ++answers; });
  auto base = TesselLogin::LoginBaseRetEvent.Subscribe([&](const TesselBaseRet&) { ++answers; });
  auto connect = TesselLogin::ConnectRetEvent.Subscribe([&](const TesselLoginRet&) { ++answers; });
  // Where the data folder's "../../secret/" would lead.
  Write(dir / "Assets/Tessel/Scripts/secret/LoginData.txt", R"({"openid":"elsewhere"})");

  TesselLogin::CorvoEditorLogin(112, "Yappa", "");  // no file: it is created empty
  TesselLogin::CorvoEditorConnect(124, "../../secret/", "");
  TesselLogin::CorvoEditorLogin(112, "Orbi", "..\\x");
  TesselLogin::CorvoEditorLogout();
  t.Frames(3);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(std::filesystem::exists(data / "YappaLoginData.txt"));
  EXPECT_TRUE(
      logs.Has("File Not Exist, Assets/Tessel/Scripts/CorvoEditor/Data/YappaLoginData.txt"));
  EXPECT_TRUE(logs.Has("Simulator data is empty. channel=Yappa"));
  EXPECT_TRUE(logs.Has("Simulator data is empty. channel=../../secret/"));
  EXPECT_EQ(logs.Count("Simulator channel refused", LogLevel::Error), 2);
  EXPECT_TRUE(logs.Has("Simulator Logout data is empty."));
}

TEST_F(LoginSimulatorTest, LogoutAndBrokenFilesGoToTheDispatcherAsTheyAre) {
  Write(data / "LogoutData.txt", R"({"methodNameID":117,"retCode":0})");
  Write(data / "GuestLoginData.txt", "not json");
  int logouts = 0;
  auto sub = TesselLogin::LoginBaseRetEvent.Subscribe([&](const TesselBaseRet& r) {
    EXPECT_EQ(r.MethodNameId, 117);
    ++logouts;
  });
  auto login = TesselLogin::LoginRetEvent.Subscribe([](const TesselLoginRet&) {});
  TesselLogin::CorvoEditorLogout();
  EXPECT_EQ(CorvoEditorData::GetLoginData(112, "Guest", ""), "not json");
  EXPECT_TRUE(logs.Has("Wrong TesselLoginRet data GuestLoginData.txt"));
  t.Frames(1);
  EXPECT_EQ(logouts, 1);
}

TEST_F(LoginSimulatorTest, TheSdkFolderMovesTheDataFiles) {
  EXPECT_EQ(CorvoEditorData::dataFilePath(), "Assets/Tessel/Scripts/CorvoEditor/Data/");
  std::filesystem::create_directories(dir / "Assets/NimbaraSDK/Scripts/TesselCore/Tessel");
  EXPECT_EQ(CorvoEditorData::dataFilePath(),
            "Assets/NimbaraSDK/Scripts/TesselCore/Tessel/CorvoEditor/Data/");
}

TEST_F(LoginSimulatorTest, ConfigValuesAreTheTrimmedTextBetweenTheFirstTwoEqualsSigns) {
  EXPECT_EQ(CorvoEditorData::GetConfig("CRASH_REPORT_ENABLE"), "");
  EXPECT_TRUE(
      logs.Has("There is no TesselConfig.ini in Android SDK, path = "
               "Plugins/Android/assets/TesselConfig.ini",
               LogLevel::Error));
  Write(dir / "Assets" / CorvoEditorData::AndroidConfigPath,
        "# comment\nCRASH_REPORT_ENABLE = 1\nURL = a = b\nURL = second\n EMPTY =\n");
  struct Case {
    const char* key;
    const char* value;
  };
  for (auto [key, value] : {Case{"CRASH_REPORT_ENABLE", "1"}, Case{"URL", "a"}, Case{"EMPTY", ""},
                            Case{"crash_report_enable", ""}, Case{"MISSING", ""}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(CorvoEditorData::GetConfig(key), value);
  }
}

}  // namespace
}  // namespace sg
