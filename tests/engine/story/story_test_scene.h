// A scene for story tests: a level object with its flowchart and a small controller, the two
// dialogs, and a prop to show. Log lines are kept for the tests to read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../test_app.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/story/dialog_input.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/say_dialog.h"

namespace sg::test {

// What a level controller offers its story, reduced to a record of the calls.
struct EveningController : Component {
  std::vector<std::string> calls;
  int noticed = 0;
  void LocalazationHandle() {
    object().Get<Flowchart>()->SetStringVariable("Language", Localisation::Get().language());
    calls.push_back("LocalazationHandle");
  }
  void NoticeHair(int times) {
    noticed += times;
    calls.push_back("NoticeHair " + std::to_string(times));
  }
  void KettleClicked() { calls.push_back("KettleClicked"); }
  void SceneDone() { calls.push_back("SceneDone"); }
  static void Describe(Schema<EveningController>& s) {
    s.Operation("LocalazationHandle", &EveningController::LocalazationHandle);
    s.Operation("NoticeHair", &EveningController::NoticeHair);
    s.Operation("KettleClicked", &EveningController::KettleClicked);
    s.Operation("SceneDone", &EveningController::SceneDone);
  }
};

inline std::filesystem::path StoryFixture(const char* name) {
  return std::filesystem::path(__FILE__).parent_path() / name;
}

class StoryScene : public ::testing::Test {
 protected:
  StoryScene() {
    log::SetEcho(false);
    level.Add<Flowchart>();
    controller = &level.Add<EveningController>();
    say = &sayObject.Add<SayDialog>();
    input = &sayObject.Add<DialogInput>();
    menu = &menuObject.Add<MenuDialog>();
    say->TypingSpeed = 20;
    input->RepeatClickDelay = 0;
  }
  ~StoryScene() override { log::SetEcho(true); }

  Flowchart& flowchart() { return *level.Get<Flowchart>(); }

  // Loads a story written inline, named "test" for its text keys and "test.story" in messages.
  std::vector<std::string> Play(std::string_view text) {
    StoryParse parse = ParseStory(text, "test", "test.story");
    flowchart().SetStory(parse.story);
    return parse.errors;
  }
  void PlayFile(const char* name) {
    StoryParse parse = ParseStoryFile(StoryFixture(name).string(), name);
    ASSERT_TRUE(parse.errors.empty()) << parse.errors[0];
    flowchart().SetStory(parse.story);
  }
  // Taps until the line is typed and gone: one tap completes it, the next moves on.
  void TapPast() {
    input->Tap();
    input->Tap();
    t.Frames(2);
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
  }
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }

  TestApp t;
  Object& level = t.app.CreateObject("Level");
  Object& sayObject = t.app.CreateObject("SayDialog");
  Object& menuObject = t.app.CreateObject("MenuDialog");
  Object& steam = t.app.CreateObject("Steam");
  EveningController* controller = nullptr;
  SayDialog* say = nullptr;
  DialogInput* input = nullptr;
  MenuDialog* menu = nullptr;
  std::vector<LogLine> lines;
  log::Subscription listening = log::Listen([this](const LogLine& l) { lines.push_back(l); });
};

}  // namespace sg::test
