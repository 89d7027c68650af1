// A scene's story as it runs: variables, and blocks that run as routines of this component,
// several at once. The level's controller sits on the same object: `call Operation` reaches it
// (and every other component there) through its Describe table, and the controller runs blocks
// and reads variables by name.
//
//   - name: Level
//     Flowchart: {Story: Studio}      # stories/<folder>/Studio.story
//     LevelController_1: {...}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/story/story.h"
#include "engine/story/story_stage.h"

namespace sg {

class SayDialog;
class MenuDialog;

class Flowchart : public Component {
 public:
  std::string Story;           // the story's name: its file is stories/**/<Story>.story
  Ref<SayDialog> sayDialog;    // by default the object "SayDialog"
  Ref<MenuDialog> menuDialog;  // by default the object "MenuDialog"

  static void Describe(Schema<Flowchart>& s);
  void Awake() override;
  void Start() override;  // runs the block "Start", when there is one
  // Switching the object off or destroying it ends the blocks, and takes their lines away.
  void OnDisable() override;
  void OnDestroy() override { StopAllBlocks(); }

  // Uses this story from now on (the loader does this from `Story`): variables take their
  // declared values, and the story's lines join the localisation table.
  void SetStory(std::shared_ptr<const sg::Story> story);
  const sg::Story* story() const { return story_.get(); }

  // ---- Blocks
  bool HasBlock(std::string_view name) const;
  // Starts the block alongside any others; false (and logged) when there is no such block,
  // or when it is already running.
  bool ExecuteBlock(const std::string& name);
  void StopBlock(const std::string& name);
  void StopAllBlocks();
  bool IsExecuting(std::string_view name) const;
  bool HasExecutingBlocks() const;
  std::vector<std::string> ExecutingBlocks() const;

  // ---- Variables. "Language" always exists. Reading a variable that does not exist gives
  // false, 0 or "" and logs; setting one creates it (and logs, since a story should declare it).
  bool GetBooleanVariable(std::string_view name) const;
  int GetIntegerVariable(std::string_view name) const;
  std::string GetStringVariable(std::string_view name) const;
  void SetBooleanVariable(const std::string& name, bool value);
  void SetIntegerVariable(const std::string& name, int value);
  void SetStringVariable(const std::string& name, std::string value);
  // A variable's value as `{$Name}` shows it.
  std::string VariableText(std::string_view name) const;

  // A menu answer offered by this flowchart was chosen.
  void AnswerChosen(const std::string& block);

  SayDialog* FindSayDialog();
  MenuDialog* FindMenuDialog();

 private:
  struct Variable {
    std::string name;
    VariableType type;
    Value value;
  };
  struct Execution;

  Routine RunBlock(std::shared_ptr<Execution> run, std::shared_ptr<const sg::Story> story);
  // Runs one command that takes no time; false ends the block.
  bool Step(Execution& run, const Command& c);
  bool Holds(const Condition& condition, const std::string& where) const;
  void SetVariable(const Command& c);
  void Call(const Command& c);
  void Menu(const Command& c);
  void Clear();
  int Say(Execution& run, const Command& c);
  std::string Interpolate(const std::string& text) const;
  Object* FindObject(const std::string& name, int line) const;
  StoryStage& Stage();
  void Stop(Execution& run);
  const Variable* Find(std::string_view name) const;
  Variable* Find(std::string_view name);
  void Set(const std::string& name, VariableType type, Value value);
  std::string Where(int line) const;

  std::shared_ptr<const sg::Story> story_;
  std::vector<Variable> variables_;
  std::vector<std::shared_ptr<Execution>> runs_;
  StoryStage fallbackStage_;
};

}  // namespace sg
