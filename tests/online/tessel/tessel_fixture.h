// A running application with the SDK bridge on the real stand-in library, a fresh data folder
// and service file per test, and the log lines written meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/native/native_library.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "online/tessel/message_center.h"
#include "online/tessel/tessel.h"
#include "online/tessel/tessel_log.h"
#include "online/tessel/tessel_tools.h"

namespace sg::test {

// The stand-in's own door, for provoking what a real service would do on its own.
inline nlohmann::json SideDoor(const nlohmann::json& request) {
  using Door = char* (*)(const char*);
  auto lib = NativeLibrary::Open("TesselCorvoAdapter");
  if (!lib) return {};
  auto door = lib->Entry<Door>("standin_tessel_side_door");
  char* answer = door(request.dump().c_str());
  auto out = nlohmann::json::parse(answer);
  std::free(answer);
  return out;
}

struct LogRecorder {
  std::vector<LogLine> lines;
  log::Subscription subscription = log::Listen([this](const LogLine& l) { lines.push_back(l); });
  int Count(std::string_view text, LogLevel level) const {
    int n = 0;
    for (auto& l : lines)
      if (l.level == level && l.text.find(text) != std::string::npos) ++n;
    return n;
  }
  bool Has(std::string_view text, LogLevel level = LogLevel::Info) const {
    return Count(text, level) > 0;
  }
  bool Mentions(std::string_view text) const {
    for (auto& l : lines)
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }
};

class TesselTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("sg-tessel-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TestApp t;
  LogRecorder logs;

  void SetUp() override {
    log::SetEcho(false);
    std::filesystem::remove_all(dir);
    NativeLibrary::SetFolder(SG_NATIVE_DIR);
    SideDoor({{"reset", true}, {"open_browser", false}, {"synchronous", false}});
    Tessel::settings = {dir, dir / "services.sqlite"};  // what the app hands over at start-up
    Tessel::Init();
    UseDataFolder(dir);  // Init runs once per process; later tests switch folders themselves
    TesselLog::SetLevel(TesselLog::Level::Log);
    TesselMessageCenter::Instance();
    Deliver();  // nothing left over from an earlier test
    TesselMessageCenter::Instance().ClearWakeUpLoginRet();
    logs.lines.clear();
  }
  void TearDown() override {
    Deliver();
    std::filesystem::remove_all(dir);
  }

  // Another phone: its own data folder on the same service file.
  void UseDataFolder(const std::filesystem::path& folder) {
    TesselTools::UpdateConfig(
        {{"DATA_DIR", folder.string()}, {"SERVICE_DB", (dir / "services.sqlite").string()}});
  }

  // Waits (bounded) until the stand-in has answered, then runs frames until the queue is empty.
  void Deliver() {
    ASSERT_TRUE(SideDoor({{"wait_idle_ms", 5000}})["idle"].get<bool>());
    for (int i = 0; i < 100 && TesselMessageCenter::QueuedCount() > 0; ++i) t.Frames(1);
    ASSERT_EQ(TesselMessageCenter::QueuedCount(), 0u);
  }
};

}  // namespace sg::test
