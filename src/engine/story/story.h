// A story as the parser leaves it: the flowchart of one scene, with its variables, speakers and
// blocks of commands. Nothing here runs; the Flowchart component does (flowchart.h).
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

namespace sg {

// A story variable holds one of three kinds, fixed by its declaration.
enum class VariableType { Boolean, Integer, String };

struct VariableDecl {
  std::string name;
  VariableType type = VariableType::Boolean;
  Value initial;
  int line = 0;
};

struct Speaker {
  std::string id;
  glm::vec4 colour{1};
  std::string zh, en;  // the name in Chinese and English; empty for a voice without a name
  int line = 0;        // 0 for the speakers every story has
};

// `Flag`, `not Flag` or `Name <op> value`, several joined by `and`.
struct Comparison {
  enum class Op { IsTrue, IsFalse, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  std::string variable;
  Op op = Op::IsTrue;
  Value value;
};
struct Condition {
  std::vector<Comparison> all;  // empty: always holds
  bool empty() const { return all.empty(); }
};

struct Answer {
  std::string id;  // the line id, without the story's name
  std::string zh, en;
  std::string block;
  Condition condition;
  int line = 0;
};

struct Command {
  enum class Kind {
    Say,
    Menu,
    Clear,
    Set,
    Call,
    Run,
    Do,
    Goto,
    Stop,
    Wait,
    Show,
    Hide,
    Swap,
    Sprite,
    Animate,
    Music,
    MusicStop,
    Sound,
    FadeIn,
    FadeOut,
    JumpUnless,  // `if` and `else if`: goes to `target` when the condition fails
    Jump,        // the end of a branch: goes to `target`, past the `end`
  };
  Kind kind = Kind::Say;
  int line = 0;

  std::string name;    // the block, variable, object, operation, tune or effect named
  std::string other;   // the second name: swap's other object, sprite, animator state, fade colour
  std::string object;  // `call Object.Operation`: the object; empty for the flowchart's own
  double seconds = 0;  // wait, fades; 0 when not given

  // Say: the speaker and the line's text.
  std::string speaker, id, zh, en;
  // Menu: its answers. JumpUnless: its condition.
  std::vector<Answer> answers;
  Condition condition;
  int target = 0;
  // Set: `=` or `+=`/`-=` with this value. Call: the arguments.
  enum class SetOp { Assign, Add, Subtract };
  SetOp setOp = SetOp::Assign;
  Value value;
  std::vector<Value> args;
};

struct Block {
  std::string name;
  int line = 0;
  std::vector<Command> commands;
};

// A said line or an answer: what translators see, under the key `<story>.<id>`.
struct StoryText {
  std::string key;
  std::string zh, en;
  int line = 0;
};

struct Story {
  std::string name;  // the file's stem, also the first part of its text keys
  std::string file;  // for messages: "stories/chapter1/Studio.story"
  std::vector<VariableDecl> variables;
  std::vector<Speaker> speakers;  // the four common ones first
  std::vector<Block> blocks;
  std::vector<StoryText> texts;

  const Block* FindBlock(std::string_view name) const;
  const Speaker* FindSpeaker(std::string_view id) const;
  const VariableDecl* FindVariable(std::string_view name) const;
  std::string Where(int line) const { return file + ":" + std::to_string(line); }
  std::string TextKey(std::string_view id) const { return name + "." + std::string(id); }
  // A speaker's name is a text: its own story's, or shared by all for the common speakers.
  std::string SpeakerKey(const Speaker& sp) const {
    return sp.line ? TextKey("speaker." + sp.id) : "Speaker." + sp.id;
  }
};

// The parse of one story file. Errors read "file:line: message"; a story with errors still
// holds every block that could be read, so that the rest of the scene can play.
struct StoryParse {
  std::shared_ptr<Story> story;
  std::vector<std::string> errors;
};

// `name` is the story's name (the file's stem); `file` is how messages name the file.
StoryParse ParseStory(std::string_view text, std::string name, std::string file);
StoryParse ParseStoryFile(const std::string& path, const std::string& shownAs);

// Palette colours by name, as speakers are declared: "ink", "coral", "sage" ... or "#rrggbb".
bool PaletteColour(std::string_view name, glm::vec4& out);

}  // namespace sg
