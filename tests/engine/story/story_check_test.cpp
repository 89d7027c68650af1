#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/story/story.h"
#include "engine/story/story_check.h"
#include "engine/test_app.h"

namespace sg {
namespace {

// A shelf whose things each tell a story of their own name, as a scene lists them.
struct Shelf : Component {
  std::vector<std::string> things;
  static void Describe(Schema<Shelf>& s) {
    s.RunsBlocks({"Dusted"});
    s.RunsBlocksNamedBy([](const Shelf& shelf) { return shelf.things; });
  }
};

TEST(StoryCheck, BlocksNamedByTheScenesDataCountAsRun) {
  test::TestApp t;
  Object& o = t.app.CreateObject("Shelf");
  o.Add<Shelf>().things = {"Vase", "Clock"};
  StoryParse parse = ParseStory(
      "== Start\nwait 1s\n== Dusted\nwait 1s\n== Vase\nwait 1s\n== Clock\nwait 1s\n"
      "== Teapot\nwait 1s\n",
      "Shelf", "Shelf.story");
  ASSERT_TRUE(parse.errors.empty());
  std::vector<std::string> problems = CheckStory(*parse.story, CheckOptionsFor(o));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("\"Teapot\" is never run"), std::string::npos) << problems[0];
}

// The screen stays covered from one scene into the next: a level's Start must uncover it.
TEST(StoryCheck, AStartThatNeverFadesInIsReportedWhenAsked) {
  StoryCheckOptions options;
  options.startUncovers = true;
  StoryParse dark = ParseStory("== Start\nwait 1s\n", "Dark", "Dark.story");
  StoryParse lit = ParseStory("== Start\nwait 1s\nfade in 1s\n", "Lit", "Lit.story");
  ASSERT_TRUE(dark.errors.empty() && lit.errors.empty());
  EXPECT_EQ(CheckStory(*dark.story, options),
            std::vector<std::string>{"Dark.story:1: the block \"Start\" never fades in: entered "
                                     "through a fade, the scene stays dark"});
  EXPECT_TRUE(CheckStory(*lit.story, options).empty());
  EXPECT_TRUE(CheckStory(*dark.story, StoryCheckOptions{}).empty());
}

}  // namespace
}  // namespace sg
