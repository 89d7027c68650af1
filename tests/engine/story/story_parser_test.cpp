/*
 * Covers the two stages a story goes through before it can run. ParseStory turns source text into
 * blocks of commands and reports mistakes of form, each with its line; CheckStory then takes a
 * parsed story and reports names that resolve to nothing, texts without a translation and blocks
 * nothing runs. Undeclared variables and unknown blocks therefore pass the parser and surface in
 * the check. What counts as resolved comes from StoryCheckOptions, filled by hand or gathered from
 * an object's components.
 */
#include <gtest/gtest.h>

#include "engine/story/story.h"
#include "engine/story/story_check.h"
#include "engine/story/text_catalogue.h"
#include "story_test_scene.h"

namespace sg {
namespace {

using Strings = std::vector<std::string>;

TEST(StoryParser, ReadsTheEveningIntoBlocksVariablesSpeakersAndKeyedTexts) {
  StoryParse parse = ParseStoryFile(test::StoryFixture("Evening.story").string(), "Evening.story");
  ASSERT_EQ(parse.errors, Strings{});
  const Story& s = *parse.story;
  EXPECT_EQ(s.name, "Evening");
  Strings blocks;
  for (auto& b : s.blocks) blocks.push_back(b.name);
  EXPECT_EQ(blocks, (Strings{"Start", "Kettle", "Tea", "Towel", "Warmth", "Late", "Settle"}));
  ASSERT_NE(s.FindVariable("Cups"), nullptr);
  EXPECT_EQ(s.FindVariable("Cups")->type, VariableType::Integer);
  EXPECT_EQ(s.FindVariable("Answer")->initial.AsString(), "");
  ASSERT_NE(s.FindSpeaker("kettle"), nullptr);
  EXPECT_EQ(s.FindSpeaker("kettle")->en, "Kettle");
  EXPECT_NE(s.FindSpeaker("narrator"), nullptr);  // every story has the common four

  // A menu is a single command that carries its answers, so the whole menu is the last entry of
  // the block.
  const Command& menu = s.FindBlock("Start")->commands.back();
  ASSERT_EQ(menu.kind, Command::Kind::Menu);
  ASSERT_EQ(menu.answers.size(), 4u);
  EXPECT_EQ(menu.answers[3].block, "Tea");
  EXPECT_EQ(menu.answers[3].condition.all[0].op, Comparison::Op::GreaterEqual);

  Strings keys;
  for (auto& t : s.texts) keys.push_back(t.key);
  // A speaker's name is a text to translate as well, so it shares the list with the spoken lines
  // and its key also starts with the story's name.
  EXPECT_EQ(keys.front(), "Evening.speaker.kettle");
  EXPECT_EQ(keys[1], "Evening.home");
  EXPECT_EQ(s.texts[1].en, "I'm back. It's pouring.");
}

TEST(StoryParser, ReportsMistakesWithTheirLines) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"== A\nwander off", "test.story:2: unknown command \"wander\""},
      {"== A\n[x] she: 一 | One\n[x] he: 二 | Two", "test.story:3: a second line with the id [x]"},
      {"== A\n[x] she: 只有中文", "test.story:2: write the text in both languages"},
      {"== A\n\nmenu\n [a] 一 | 1 -> A\n [b] 二 | 2 -> A\n [c] 三 | 3 -> A\n [d] 四 | 4 -> A\n"
       " [e] 五 | 5 -> A",
       "test.story:8: a menu offers at most 4 answers"},
      {"== A\n[a] 一 | 1 -> A", "test.story:2: an answer outside a menu"},
      {"== A\nelse", "test.story:2: \"else\" without an open \"if\""},
      {"== A\nif Flag\nset X = 1\n== B", "test.story:2: this \"if\" has no \"end\""},
      {"== A\nif X = 1\nend", "test.story:2: conditions are joined by \"and\""},
      {"== A\nif X == maybe\nend", "test.story:2: compare with true, false"},
      {"var X = maybe", "test.story:1: \"maybe\" is not true, false, a whole number"},
      {"wait 1s", "test.story:1: \"wait\" outside a block"},
      {"== A\nwait soon", "test.story:2: \"soon\" is not a time"},
      {"== A\n== A", "test.story:2: a second block named \"A\""},
      {"speaker cat purple: 猫 | Cat", "test.story:1: \"purple\" is not a palette colour"},
      {"== A\nset X += \"a\"", "test.story:2: += and -= take a whole number"},
      {"== A\ncall Say \"unclosed", "test.story:2: a text argument has no closing quote"},
      {"== A\nfade sideways 1s", "test.story:2: a fade goes \"in\" or \"out\""},
  };
  for (const Case& c : cases) {
    StoryParse parse = ParseStory(c.text, "test", "test.story");
    // Stops the test unless there is exactly one error, which also guards the errors[0] below.
    // Only the start of the message is compared, so the hint that follows it may change freely.
    ASSERT_EQ(parse.errors.size(), 1u) << c.text;
    EXPECT_TRUE(parse.errors[0].starts_with(c.error)) << parse.errors[0];
  }
}

TEST(StoryParser, IfElseBecomeJumps) {
  StoryParse parse = ParseStory(R"(== A
if X
  set N = 1
else if Y and N > 2
  set N = 2
else
  set N = 3
end
set N = 4
)",
                                "test", "test.story");
  ASSERT_TRUE(parse.errors.empty());
  using K = Command::Kind;
  Strings shape;
  for (auto& c : parse.story->blocks[0].commands)
    shape.push_back(c.kind == K::JumpUnless ? "unless->" + std::to_string(c.target)
                    : c.kind == K::Jump     ? "jump->" + std::to_string(c.target)
                                            : "set " + c.value.AsString());
  // Targets are indices into the block's commands. With X false, Y true and N at 3, command 0
  // jumps to 3, whose condition holds; 4 sets N to 2, 5 jumps past the else to 7, and N ends as 4.
  // With X and Y both false the path is 0, 3, 6, 7.
  EXPECT_EQ(shape, (Strings{"unless->3", "set 1", "jump->7", "unless->6", "set 2", "jump->7",
                            "set 3", "set 4"}));
  EXPECT_EQ(parse.story->blocks[0].commands[3].condition.all.size(), 2u);
}

TEST(StoryCheck, ReportsWhatDoesNotResolveAndWhatNothingReaches) {
  StoryParse parse = ParseStory(R"(var Seen = false
speaker cat sage: 猫 | Cat
== Start
[hi] cat: 你好，{$Name}。 | Hello, {$Name}.
call Wave
call Shrug
call Other.Anything
if Seen and Mood == 2
end
set Count = 1
menu
  [a] 走吧 | Let's go -> Go
  [b] 等等 | Wait -> Nowhere
[bye] dog: 汪 | Woof
== Go
== Success
== Forgotten
)",
                                "test", "test.story");
  ASSERT_TRUE(parse.errors.empty()) << parse.errors[0];
  TextCatalogue texts;
  texts.AddPo("ja", "msgid \"test.hi\"\nmsgstr \"こんにちは\"\n", "ja.po");
  // "Success" is named by nothing in the story and passes only through runsBlocks, while "Go"
  // passes because an answer leads to it. Shrug is reported since only Wave is offered; the dotted
  // Other.Anything is not held against this list.
  StoryCheckOptions options{
      .runsBlocks = {"Success"}, .operations = {"Wave"}, .texts = &texts, .languages = {"ja"}};
  // Problems come in the order of their source lines, compared as numbers: 8 stands before 10. One
  // line may give two, as 13 does with its unknown block and its missing translation.
  EXPECT_EQ(
      CheckStory(*parse.story, options),
      (Strings{
          "test.story:2: no ja text for \"test.speaker.cat\"",
          "test.story:4: no variable named \"Name\"; declare it with var",
          "test.story:6: the flowchart's object offers no operation \"Shrug\"",
          "test.story:8: no variable named \"Mood\"; declare it with var",
          "test.story:10: no variable named \"Count\"; declare it with var",
          "test.story:12: no ja text for \"test.a\"", "test.story:13: no block named \"Nowhere\"",
          "test.story:13: no ja text for \"test.b\"", "test.story:14: no ja text for \"test.bye\"",
          "test.story:14: no speaker named \"dog\"",
          "test.story:17: the block \"Forgotten\" is never run: not Start, not named "
          "by a command, an answer or a component"}));
}

// A component whose content names blocks (one per touchable thing, say): its object's story may
// hold those blocks without anything else naming them.
struct Shelf : Component {
  std::vector<std::string> things;
  static void Describe(Schema<Shelf>& s) {
    // The names are read from a live component, not from its type, so the options have to be
    // gathered from an object whose things are already filled in.
    s.RunsBlocksNamedBy([](const Shelf& shelf) { return shelf.things; });
  }
};

TEST(StoryCheck, BlocksNamedByAComponentsContentCountAsRun) {
  StoryParse parse = ParseStory("== Start\n== Vase\n== Clock\n", "test", "test.story");
  ASSERT_TRUE(parse.errors.empty());
  test::TestApp t;
  Object& o = t.app.CreateObject("Shelf");
  o.Add<Shelf>().things = {"Vase"};
  EXPECT_EQ(CheckStory(*parse.story, CheckOptionsFor(o)),
            (Strings{"test.story:3: the block \"Clock\" is never run: not Start, not named "
                     "by a command, an answer or a component"}));
}

}  // namespace
}  // namespace sg
