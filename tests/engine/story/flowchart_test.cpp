#include <gtest/gtest.h>

#include "engine/story/story_stage.h"
#include "story_test_scene.h"

namespace sg::test {
namespace {

using Strings = std::vector<std::string>;

class FlowchartTest : public StoryScene {};

TEST_F(FlowchartTest, TheEveningPlaysThroughItsMenuBlocksAndCalls) {
  steam.SetActive(false);
  PlayFile("Evening.story");
  t.Frames(1);  // Start runs with the first frame
  EXPECT_EQ(flowchart().GetStringVariable("Language"), "zh-CN");
  EXPECT_TRUE(flowchart().IsExecuting("Kettle"));
  EXPECT_EQ(say->speaker(), "她");
  EXPECT_EQ(say->text(), "我回来了。雨好大。");
  TapPast();
  EXPECT_EQ(say->speaker(), "");  // thoughts carry no name
  EXPECT_EQ(say->text(), "她的头发湿透了。");
  TapPast();

  // The kettle is not on yet and no cup was drunk: three of the four answers are offered.
  ASSERT_TRUE(menu->offering());
  EXPECT_FALSE(say->visible());
  Strings answers;
  for (auto& o : menu->options()) answers.push_back(o.text);
  EXPECT_EQ(answers, (Strings{"我去烧水。", "先擦擦头发。", "怎么这么晚？"}));
  EXPECT_FALSE(flowchart().IsExecuting("Start"));  // a menu goes on at once

  ASSERT_TRUE(menu->Choose(1));
  EXPECT_FALSE(menu->visible());
  EXPECT_EQ(flowchart().GetStringVariable("Answer"), "towel");
  EXPECT_EQ(controller->noticed, 3);  // `call NoticeHair 1`, then `call Level.NoticeHair 2`

  // "do Warmth" holds Towel for a second; the kettle clicks on beside it.
  t.Seconds(1.05);
  EXPECT_EQ(say->text(), "暖和多了。");
  t.Seconds(1.0);
  EXPECT_TRUE(flowchart().GetBooleanVariable("KettleOn"));
  EXPECT_TRUE(steam.activeSelf());
  TapPast();
  EXPECT_EQ(say->text(), "水也开了。你真好。");
  TapPast();
  t.Seconds(1.1);  // the closing fade waits
  EXPECT_EQ(controller->calls, (Strings{"LocalazationHandle", "NoticeHair 1", "NoticeHair 2",
                                        "KettleClicked", "SceneDone"}));
  EXPECT_FALSE(flowchart().HasExecutingBlocks());
  EXPECT_TRUE(Logged("would play chapter3/evening"));  // the default stage logs what it cannot do
  EXPECT_TRUE(Logged("would play home/kettle_click"));
  EXPECT_EQ(Errors(), Strings{});
}

TEST_F(FlowchartTest, ConditionsChooseOneBranch) {
  Play(R"(var Cups = 0
var Warm = false
var Mood = "calm"
var Branch = 0
== Pick
if Cups >= 2 and Warm
  set Branch = 1
else if Cups == 1 and not Warm
  set Branch = 2
else if Mood != "calm"
  set Branch = 3
else
  set Branch = 4
end
)");
  struct Case {
    int cups;
    bool warm;
    const char* mood;
    int branch;
  };
  for (const Case& c :
       {Case{2, true, "calm", 1}, Case{3, true, "cross", 1}, Case{2, false, "calm", 4},
        Case{1, false, "calm", 2}, Case{1, true, "cross", 3}, Case{0, false, "calm", 4}}) {
    flowchart().SetIntegerVariable("Cups", c.cups);
    flowchart().SetBooleanVariable("Warm", c.warm);
    flowchart().SetStringVariable("Mood", c.mood);
    ASSERT_TRUE(flowchart().ExecuteBlock("Pick"));
    EXPECT_EQ(flowchart().GetIntegerVariable("Branch"), c.branch)
        << c.cups << " cups, warm " << c.warm << ", " << c.mood;
  }
}

// A line that ends a branch goes down when the block goes on past the `end` to a call; it stayed
// up for good when the `else` it jumped over was taken for a command that keeps lines up.
TEST_F(FlowchartTest, ALineEndingABranchGoesDownWhenTheBlockCallsOn) {
  Play(R"(var First = true
== Start
if First
  [one] narrator: 一 | One
else
  [two] narrator: 二 | Two
end
call SceneDone
)");
  t.Frames(1);
  EXPECT_EQ(say->text(), "一");
  TapPast();
  EXPECT_FALSE(say->visible());
  EXPECT_EQ(controller->calls.back(), "SceneDone");
}

TEST_F(FlowchartTest, TwoBlocksRunAtOnceEachWithItsOwnWaits) {
  Play(R"(var Slow = 0
var Quick = 0
== Slow
wait 1s
set Slow += 1
wait 1s
set Slow += 1
== Quick
wait 0.5s
set Quick += 1
run Slow
)");
  ASSERT_TRUE(flowchart().ExecuteBlock("Slow"));
  ASSERT_TRUE(flowchart().ExecuteBlock("Quick"));
  EXPECT_EQ(flowchart().ExecutingBlocks(), (Strings{"Slow", "Quick"}));
  t.Seconds(0.6);
  EXPECT_EQ(flowchart().GetIntegerVariable("Quick"), 1);
  EXPECT_EQ(flowchart().GetIntegerVariable("Slow"), 0);
  EXPECT_TRUE(Logged("\"Slow\" is already running"));  // `run` does not start it twice
  t.Seconds(0.5);
  EXPECT_EQ(flowchart().GetIntegerVariable("Slow"), 1);
  EXPECT_TRUE(flowchart().HasExecutingBlocks());
  t.Seconds(1.0);
  EXPECT_EQ(flowchart().GetIntegerVariable("Slow"), 2);
  EXPECT_FALSE(flowchart().HasExecutingBlocks());
}

TEST_F(FlowchartTest, StopEndsABlockAndGotoLeavesForAnother) {
  Play(R"(var Steps = ""
== Long
wait 5s
set Steps = "never"
== Leave
stop Long
goto Other
set Steps = "after goto"
== Other
set Steps = "other"
wait 1s
stop Other
set Steps = "after stop"
== Talk
[hm] she: 嗯？ | Hm?
)");
  flowchart().ExecuteBlock("Long");
  t.Frames(2);
  flowchart().ExecuteBlock("Leave");
  EXPECT_FALSE(flowchart().IsExecuting("Long"));
  EXPECT_EQ(flowchart().GetStringVariable("Steps"), "other");
  EXPECT_EQ(flowchart().ExecutingBlocks(), Strings{"Other"});  // the run took its new name
  t.Seconds(1.1);
  EXPECT_EQ(flowchart().GetStringVariable("Steps"), "other");  // it stopped itself
  t.Seconds(5);
  EXPECT_EQ(flowchart().GetStringVariable("Steps"), "other");
  EXPECT_FALSE(flowchart().HasExecutingBlocks());

  flowchart().ExecuteBlock("Long");
  flowchart().StopAllBlocks();
  EXPECT_FALSE(flowchart().HasExecutingBlocks());

  // Switching the object off ends its blocks, and the line one of them was saying.
  flowchart().ExecuteBlock("Talk");
  ASSERT_TRUE(say->visible());
  level.SetActive(false);
  EXPECT_FALSE(say->visible());
  EXPECT_FALSE(flowchart().HasExecutingBlocks());
}

TEST_F(FlowchartTest, ClearTakesTheAnswersAwayAndEndsTheSpeakingBlock) {
  Play(R"(var Found = false
== Ask
[ask] she: 你在找什么？ | What are you looking for?
[after] she: 算了。 | Never mind.
== Offer
menu
  [a] 没什么。 | Nothing. -> Ask
== Success
clear
set Found = true
)");
  flowchart().ExecuteBlock("Offer");
  flowchart().ExecuteBlock("Ask");
  ASSERT_TRUE(menu->offering());
  ASSERT_TRUE(say->visible());
  flowchart().ExecuteBlock("Success");
  EXPECT_TRUE(menu->options().empty());
  EXPECT_FALSE(say->visible());
  EXPECT_FALSE(flowchart().IsExecuting("Ask"));
  EXPECT_TRUE(flowchart().GetBooleanVariable("Found"));
}

TEST_F(FlowchartTest, MistakesAtPlayAreLoggedWithTheirLineAndTheBlockGoesOn) {
  Play(R"(var Count = 0
== Start
call NoSuchOperation
call Nowhere.NoticeHair 1
call NoticeHair many
show Ghost
set Count = "three"
set Count += 1
)");
  flowchart().ExecuteBlock("Start");
  EXPECT_TRUE(Logged("test.story:3: Level offers no operation \"NoSuchOperation\""));
  EXPECT_TRUE(Logged("test.story:4: no object named \"Nowhere\""));
  EXPECT_TRUE(Logged("test.story:5: expected a number"));
  EXPECT_TRUE(Logged("test.story:6: no object named \"Ghost\""));
  EXPECT_TRUE(Logged("test.story:7: Count holds a whole number"));
  EXPECT_EQ(flowchart().GetIntegerVariable("Count"), 1);
  EXPECT_FALSE(flowchart().ExecuteBlock("Missing"));
}

// A stage that records what reaches it, as the app's real one would play it.
struct RecordingStage : StoryStage {
  Strings seen;
  void Show(Object& o, double s) override {
    seen.push_back("show " + o.name() + " " + std::to_string(s));
  }
  void Hide(Object& o, double s) override { seen.push_back("hide " + o.name()); }
  void SetSprite(Object& o, const std::string& n) override { seen.push_back("sprite " + n); }
  void Animate(Object& o, const std::string& n) override { seen.push_back("animate " + n); }
  void PlayMusic(const std::string& n, double s) override { seen.push_back("music " + n); }
  void StopMusic(double s) override { seen.push_back("music stop"); }
  void PlaySound(const std::string& n) override { seen.push_back("sound " + n); }
  void Fade(bool cover, double s, const glm::vec4& c) override {
    seen.push_back(std::string(cover ? "cover " : "uncover ") + (c.r > 0.9f ? "white" : "black"));
  }
};

TEST_F(FlowchartTest, StageDirectionsGoToTheAppsStage) {
  auto& stage = t.app.persistent().CreateObject("Stage").Add<RecordingStage>();
  Play(R"(== Start
fade in 0.5s
swap Steam Level 0.25s
sprite Steam steam/curl
animate Level Wave
music home/rain
sound home/door
music stop 2s
fade out 1s white
)");
  flowchart().ExecuteBlock("Start");
  t.Seconds(0.6);
  EXPECT_EQ(stage.seen, (Strings{"uncover black", "hide Steam", "show Level 0.250000",
                                 "sprite steam/curl", "animate Wave", "music home/rain",
                                 "sound home/door", "music stop", "cover white"}));
  EXPECT_TRUE(flowchart().IsExecuting("Start"));  // the fade out holds the block
  t.Seconds(1.0);
  EXPECT_FALSE(flowchart().IsExecuting("Start"));
}

}  // namespace
}  // namespace sg::test
