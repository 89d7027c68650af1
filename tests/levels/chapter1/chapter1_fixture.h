// What the chapter-1 level tests share: a level object with a small story whose blocks only say
// that they ran (the tinted part and the check's reports are every chapter's).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/common/level_test_parts.h"

namespace sg::test {

class LevelFixture : public ::testing::Test {
 protected:
  LevelFixture() {
    Prepare(t);
    log::SetEcho(false);
  }
  ~LevelFixture() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }
  // Tweens, and a save file for the album pictures a level unlocks.
  void Prepare(TestApp& a) {
    InstallAnimation(a.app);
    a.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
  }

  // A tinted object of the scene, fully shown.
  Paint& Painted(const std::string& name) { return t.app.CreateObject(name).Add<Paint>(); }
  Object& Of(Paint& p) { return p.object(); }

  // Each block named sets "<Block>Ran" and then waits, as a talk would.
  std::string BlocksThatReport(std::initializer_list<const char*> blocks) {
    std::string text;
    for (const char* b : blocks)
      text += std::string("var ") + b + "Ran = false\n== " + b + "\nset " + b +
              "Ran = true\nwait 60s\n";
    return text;
  }
  void GiveStory(Flowchart& chart, const std::string& text) {
    StoryParse parse = ParseStory(text, "test", "test.story");
    ASSERT_TRUE(parse.errors.empty()) << parse.errors.front();
    chart.SetStory(parse.story);
  }
  bool Ran(Flowchart& chart, const std::string& block) {
    return chart.GetBooleanVariable(block + "Ran");
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-chapter1-" + std::to_string(::getpid()));
  TestApp t;
};

}  // namespace sg::test
