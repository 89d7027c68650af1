// What the chapter-1 level tests share: something tinted to watch fades on, and a level object
// with a small story whose blocks only say that they ran.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"

namespace sg::test {

struct Paint : Component, Tintable {
  glm::vec4 colour{1};
  glm::vec4 tint() const override { return colour; }
  void SetTint(const glm::vec4& c) override { colour = c; }
};

// Records what the content check would report of a field; finds objects in the running scene.
struct Reports : NullResolver {
  std::vector<std::string> said;
  Object* FindObject(std::string_view path) override { return Application::Current().Find(path); }
  void Fail(const Value&, std::string message) override { said.push_back(std::move(message)); }
};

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
