// The carried wrappers on their real stand-in libraries, with each library's own side door.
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

namespace sg::test {

inline nlohmann::json Door(const char* library, const char* entry, const nlohmann::json& request) {
  using Fn = char* (*)(const char*);
  auto lib = NativeLibrary::Open(library);
  if (!lib) return {};
  // The text from dump() lives only until this statement ends. The answer belongs to the caller
  // and is parsed before it is freed.
  char* answer = lib->Entry<Fn>(entry)(request.dump().c_str());
  auto out = nlohmann::json::parse(answer);
  std::free(answer);
  return out;
}

struct Lines {
  std::vector<LogLine> lines;
  // The handler holds this, so the object must stay where it was built. Declared after lines, the
  // subscription is destroyed first and cannot write to a vector that is gone.
  log::Subscription subscription = log::Listen([this](const LogLine& l) { lines.push_back(l); });
  bool Has(std::string_view text, LogLevel level = LogLevel::Info) const {
    for (auto& l : lines)
      if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
  }
};

class TelemetryTest : public ::testing::Test {
 protected:
  // Process id and test name keep runs side by side out of each other's folder.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("sg-telemetry-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Lines logs;

  void SetUp() override {
    log::SetEcho(false);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    NativeLibrary::SetFolder(SG_NATIVE_DIR);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace sg::test
