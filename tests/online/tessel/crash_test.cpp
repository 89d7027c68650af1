#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "online/tessel/tessel_crash.h"
#include "online/tessel/tessel_tools.h"
#include "tessel_fixture.h"

namespace sg {
namespace {

class CrashTest : public test::TesselTest {
 protected:
  // The SDK's own configuration file, as the deployment ships it beside the data.
  void Configure(const std::string& lines) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "TesselConfig.ini") << lines;
  }
  std::string CrashLog() {
    test::SideDoor({{"wait_idle_ms", 5000}});
    std::ifstream in(dir / "tessel_crash.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(CrashTest, OnlyTheText1SwitchesCrashChannelsOn) {
  struct Case {
    const char* ini;
    int tried;
  };
  for (auto [ini, tried] :
       {Case{"CRASH_REPORT_ENABLE=true\n", 0}, Case{"", 0}, Case{"CRASH_REPORT_ENABLE=1\n", 1},
        Case{"CRASH_REPORT_ENABLE=1\nCRASH_REPORT_CHANNEL=\n", 1},
        Case{"CRASH_REPORT_ENABLE=1\nCRASH_REPORT_CHANNEL=Mendle,,Zeltrin\n", 2}}) {
    SCOPED_TRACE(ini);
    Configure(ini);
    logs.lines.clear();
    TesselCrash::InitCrash();
    // No channel ships with the game, so each one tried ends in the failure line.
    EXPECT_EQ(logs.Count("Init Crash, channel= Tessel", LogLevel::Info), tried);
    EXPECT_EQ(logs.Count("Tessel : InitCrash failed ", LogLevel::Error), tried);
  }
  EXPECT_TRUE(logs.Has("Init Crash, channel= TesselZeltrinCrash"));
}

TEST_F(CrashTest, ARegisteredChannelIsFoundInAnyLetterCase) {
  // The registry lasts the process, so this channel is one no other test expects missing.
  static int inits, level;
  inits = 0, level = -1;
  TesselCrash::RegisterChannel("TESSELPUDEXCRASH", {[] { ++inits; }, [](int32_t l) { level = l; }});
  Configure("CRASH_REPORT_ENABLE=1\nCRASH_REPORT_CHANNEL=Pudex\n");
  TesselCrash::InitCrash();
  TesselCrash::SetAutoReportLogLevel(4);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(logs.Count("failed", LogLevel::Error), 0);
  TesselCrash::RegisterChannel("TesselPudexCrash", {});
  TesselCrash::InitCrash();
  EXPECT_TRUE(logs.Has("Tessel : cannot get this method, methodName=Init", LogLevel::Error));
}

TEST_F(CrashTest, ConfigurationValuesConvertToTheWantedType) {
  Configure("LEVEL=12\nNAME=abc\n");
  EXPECT_EQ(TesselTools::GetConfig<int32_t>("LEVEL", 0), 12);
  EXPECT_EQ(TesselTools::GetConfig<std::string>("NAME", "x"), "abc");
  EXPECT_EQ(TesselTools::GetConfig<int32_t>("MISSING", 7), 7);
  EXPECT_FALSE(TesselTools::GetConfig<bool>("LEVEL", true));  // only "1" is true
  EXPECT_THROW(TesselTools::GetConfig<int32_t>("NAME", 0), JsonConversionError);
  EXPECT_TRUE(logs.Has("GetConfig key=LEVEL defValue=0 typeof(T)=int32"));
  // The game's own values win over the file's.
  TesselTools::UpdateConfig({{"LEVEL", "3"}});
  EXPECT_EQ(TesselTools::GetConfig<int32_t>("LEVEL", 0), 3);
}

TEST_F(CrashTest, AReportAsksTheGameForItsExtraDataOnTheReportingThread) {
  auto sub = TesselCrash::CrashBaseRetEvent.Subscribe([](const TesselBaseRet& r) {
    return r.MethodNameId == 1011 ? std::string("scene=Title") : std::string("saved 3s ago");
  });
  TesselCrash::SetCrashCallback();
  TesselCrash::SetUserId("7001");
  TesselCrash::ReportException(1, "NullReference", "lamp missing", "at Level3", {{"k", "v"}});
  std::string report = CrashLog();
  EXPECT_NE(report.find("user 7001"), std::string::npos);
  EXPECT_NE(report.find("exception 1 NullReference: lamp missing"), std::string::npos);
  EXPECT_NE(report.find(R"({"k":"v"})"), std::string::npos);
  EXPECT_NE(report.find("data scene=Title"), std::string::npos);
  EXPECT_NE(report.find("message saved 3s ago"), std::string::npos);
  EXPECT_TRUE(logs.Has("Tessel : SetUserId userId = 7001"));
}

}  // namespace
}  // namespace sg
