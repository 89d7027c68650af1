/*
 * Turns a parsed story into messages about names that resolve to nothing and blocks that nothing
 * names. CheckStory builds a short-lived Checker whose Run walks the commands once, collecting
 * named blocks in reached_ and findings in problems_. Unreached blocks can be judged only after
 * that whole walk, since a later block may name an earlier one. The options come from the caller,
 * who can start from CheckOptionsFor to gather what component types offer. CheckStoryFile puts the
 * parse errors ahead of these findings.
 */
#include "engine/story/story_check.h"

#include <algorithm>
#include <set>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"
#include "engine/story/text_catalogue.h"

namespace sg {
namespace {

// Serves one check: reached_ and problems_ start empty and fill up during Run. The story and the
// options are held by reference, so both must outlive the checker.
class Checker {
 public:
  Checker(const Story& story, const StoryCheckOptions& options)
      : story_(story), options_(options) {}

  std::vector<std::string> Run() {
    // These seeds go in without a lookup, so a block that a component runs but this story lacks is
    // not reported. Only names used by commands and answers go through Target.
    reached_.insert("Start");
    reached_.insert(options_.runsBlocks.begin(), options_.runsBlocks.end());
    for (const Block& b : story_.blocks)
      for (const sg::Command& c : b.commands) CheckCommand(c);
    // Reached means named somewhere, not reachable from Start: two blocks that only run each other
    // both pass, and so does a block named only by `stop`.
    for (const Block& b : story_.blocks)
      if (!reached_.count(b.name))
        Fail(b.line, "the block \"" + b.name +
                         "\" is never run: not Start, not named by a command, an answer or a "
                         "component");
    Texts();
    if (options_.startUncovers) StartUncovers();
    std::sort(problems_.begin(), problems_.end());  // in the order of the file
    // Equal neighbours collapse, which is why the sort comes first. An undeclared `{$Foo}` in both
    // the Chinese and the English text of one line gives the same pair twice and is shown once.
    problems_.erase(std::unique(problems_.begin(), problems_.end()), problems_.end());
    std::vector<std::string> out;
    for (auto& [line, text] : problems_) out.push_back(text);
    return out;
  }

 private:
  void Fail(int line, const std::string& message) {
    problems_.emplace_back(line, story_.Where(line) + ": " + message);
  }

  // Looks through the flat command list of Start, so a `fade in` at any position counts, also one
  // inside an `if` branch. One in a block that Start runs does not. A story without Start gets no
  // message here.
  void StartUncovers() {
    const Block* start = story_.FindBlock("Start");
    if (!start) return;
    for (const sg::Command& c : start->commands)
      if (c.kind == sg::Command::Kind::FadeIn) return;
    Fail(start->line,
         "the block \"Start\" never fades in: entered through a fade, the scene stays dark");
  }

  void Target(int line, const std::string& block) {
    // Recorded before the lookup; an unknown name in the set does no harm, because the set is only
    // asked about blocks that exist.
    reached_.insert(block);
    if (!story_.FindBlock(block)) Fail(line, "no block named \"" + block + "\"");
  }

  // `Language` is accepted undeclared, matching the parser, which refuses a `var` of that name.
  void CheckVariable(int line, const std::string& name) {
    if (name != "Language" && !story_.FindVariable(name))
      Fail(line, "no variable named \"" + name + "\"; declare it with var");
  }

  void CheckCondition(int line, const sg::Condition& c) {
    for (auto& comparison : c.all) CheckVariable(line, comparison.variable);
  }

  void Shown(int line, const std::string& text) {
    // In "Hi {$Name}!" open is 3 and close is 9, so the name is the 4 characters from 5. A "{$"
    // with no closing brace ends the scan, and the rest counts as plain text.
    for (size_t open = text.find("{$"); open != text.npos; open = text.find("{$", open + 2)) {
      size_t close = text.find('}', open);
      if (close == text.npos) break;
      CheckVariable(line, text.substr(open + 2, close - open - 2));
    }
  }

  void CheckCommand(const sg::Command& c) {
    using K = sg::Command::Kind;
    switch (c.kind) {
      case K::Say:
        if (!story_.FindSpeaker(c.speaker)) Fail(c.line, "no speaker named \"" + c.speaker + "\"");
        Shown(c.line, c.zh);
        Shown(c.line, c.en);
        break;
      case K::Menu:
        for (auto& a : c.answers) {
          // Answers carry their own line numbers, so a problem points at the answer and not at the
          // `menu` above it.
          Target(a.line, a.block);
          CheckCondition(a.line, a.condition);
          Shown(a.line, a.zh);
          Shown(a.line, a.en);
        }
        break;
      case K::Run:
      case K::Do:
      case K::Goto:
      case K::Stop:
        Target(c.line, c.name);
        break;
      case K::Set:
        CheckVariable(c.line, c.name);
        break;
      case K::JumpUnless:
        CheckCondition(c.line, c.condition);
        break;
      case K::Sprite:
        // An unset function means the caller cannot tell which names exist, and the check is
        // skipped. The same holds for clips below.
        if (options_.hasSprite && !options_.hasSprite(c.other))
          Fail(c.line, "no sprite named \"" + c.other + "\"");
        break;
      case K::Music:
      case K::Sound:
        if (options_.hasClip && !options_.hasClip(c.name))
          Fail(c.line, "no sound named \"" + c.name + "\"");
        break;
      case K::Call:
        // Only a bare `call Operation` is checked, as the list describes the flowchart's own
        // object. A call that names another object passes through.
        if (c.object.empty() && std::find(options_.operations.begin(), options_.operations.end(),
                                          c.name) == options_.operations.end())
          Fail(c.line, "the flowchart's object offers no operation \"" + c.name + "\"");
        break;
      default:
        break;
    }
  }

  void Texts() {
    if (!options_.texts) return;
    for (const StoryText& t : story_.texts)
      for (const std::string& lang : options_.languages)
        if (!options_.texts->Has(lang, t.key))
          Fail(t.line, "no " + lang + " text for \"" + t.key + "\"");
  }

  const Story& story_;
  const StoryCheckOptions& options_;
  std::set<std::string> reached_;
  std::vector<std::pair<int, std::string>> problems_;
};

}  // namespace

StoryCheckOptions CheckOptionsFor(const std::vector<const TypeInfo*>& types) {
  StoryCheckOptions out;
  for (const TypeInfo* type : types) {
    // Operations are gathered by climbing the base chain, while AllBlocks is asked once per type.
    // Repeats from types sharing a base do not matter, since the checker only tests membership.
    for (const TypeInfo* t = type; t; t = t->base)
      for (auto& op : t->operations) out.operations.push_back(op.name);
    for (auto& b : type->AllBlocks()) out.runsBlocks.push_back(b);
  }
  return out;
}

StoryCheckOptions CheckOptionsFor(const Object& holder) {
  std::vector<const TypeInfo*> types;
  for (auto& c : holder.components()) types.push_back(&c->type());
  StoryCheckOptions out = CheckOptionsFor(types);
  // The type-level names are dropped and replaced by what each component instance reports, while
  // the operations gathered above stay.
  out.runsBlocks.clear();
  for (auto& c : holder.components())
    for (std::string& b : c->type().BlocksOf(*c)) out.runsBlocks.push_back(std::move(b));
  return out;
}

std::vector<std::string> CheckStory(const Story& story, const StoryCheckOptions& options) {
  return Checker(story, options).Run();
}

std::vector<std::string> CheckStoryFile(const std::string& path, const std::string& shownAs,
                                        const StoryCheckOptions& options) {
  StoryParse parse = ParseStoryFile(path, shownAs);
  std::vector<std::string> out = parse.errors;
  // The story pointer is set even when the file cannot be read; that story has no blocks, so the
  // read error stands alone.
  for (auto& p : CheckStory(*parse.story, options)) out.push_back(std::move(p));
  return out;
}

}  // namespace sg
