#include <gtest/gtest.h>

#include "story_test_scene.h"

namespace sg::test {
namespace {

constexpr double kEighth = 0.125;

class DialogTest : public StoryScene {
 protected:
  void SetUp() override {
    say->TypingSpeed = 16;  // two characters in each frame of 1/8 s
    Play(R"(speaker cat sage: 猫 | Cat
== Talk
[first] cat: 喵呜喵呜。 | Mrrow, mrrow.
[second] she: 它饿了。 | It's hungry.
)");
    flowchart().ExecuteBlock("Talk");
  }
};

TEST_F(DialogTest, TheWriterTypesAtItsSpeedAndCanBePaused) {
  EXPECT_EQ(say->speaker(), "猫");
  glm::vec4 sage;
  PaletteColour("sage", sage);
  EXPECT_EQ(say->colour(), sage);
  EXPECT_EQ(say->visibleText(), "");
  t.Frames(1, kEighth);
  EXPECT_EQ(say->visibleText(), "喵呜");
  EXPECT_FALSE(say->continueMarkShown());

  say->writer().Pause();
  t.Frames(8, kEighth);
  EXPECT_EQ(say->visibleText(), "喵呜");
  say->writer().Resume();
  t.Frames(1, kEighth);
  EXPECT_EQ(say->visibleText(), "喵呜喵呜");
  t.Frames(1, kEighth);
  EXPECT_EQ(say->visibleText(), "喵呜喵呜。");
  EXPECT_TRUE(say->continueMarkShown());
}

TEST_F(DialogTest, ATapCompletesTheLineAndTheNextOneAdvances) {
  t.Frames(1);
  ASSERT_TRUE(input->Tap());
  EXPECT_EQ(say->visibleText(), "喵呜喵呜。");
  EXPECT_TRUE(say->continueMarkShown());
  t.Frames(3);
  EXPECT_EQ(say->text(), "喵呜喵呜。");  // a typed line waits for its tap
  ASSERT_TRUE(input->Tap());
  t.Frames(1);
  EXPECT_EQ(say->text(), "它饿了。");
  EXPECT_EQ(say->speaker(), "她");
  TapPast();
  EXPECT_FALSE(say->visible());
  EXPECT_FALSE(flowchart().IsExecuting("Talk"));
}

TEST_F(DialogTest, ClickModesTheRepeatDelayAndTheTappedMark) {
  input->SetClickMode(ClickMode::NoTap);
  EXPECT_FALSE(input->Tap());
  t.Seconds(0.5);
  EXPECT_EQ(say->visibleText(), "喵呜喵呜。");
  EXPECT_TRUE(say->continueMarkShown());  // typed, but taps are ignored: it waits

  // The mark moves the dialog on in the mode that ignores taps, exactly as a tap would in
  // the mode that takes them.
  ASSERT_TRUE(input->MarkTapped());
  t.Frames(1);
  EXPECT_EQ(say->text(), "它饿了。");
  EXPECT_TRUE(input->MarkTapped());  // typing: completes
  EXPECT_EQ(say->visibleText(), "它饿了。");

  // Taps come again, but not twice within the repeat delay; the mark knows no delay.
  input->SetClickMode(ClickMode::TapDialog);
  input->RepeatClickDelay = 0.2f;
  flowchart().StopAllBlocks();
  flowchart().ExecuteBlock("Talk");
  EXPECT_TRUE(input->Tap());  // completes the first line
  EXPECT_FALSE(input->Tap());
  t.Frames(1);
  EXPECT_EQ(say->text(), "喵呜喵呜。");
  EXPECT_TRUE(input->MarkTapped());
  t.Frames(1);
  EXPECT_EQ(say->text(), "它饿了。");
  // A disabled input hears neither.
  input->SetEnabled(false);
  t.Seconds(0.25);
  EXPECT_FALSE(input->Tap());
  EXPECT_FALSE(input->MarkTapped());
  t.Frames(2);
  EXPECT_EQ(say->text(), "它饿了。");
  input->SetEnabled(true);
  EXPECT_TRUE(input->Tap());  // the delay is long past
  t.Frames(2);
  EXPECT_FALSE(say->visible());
}

TEST_F(DialogTest, TheMenuOffersAnswersThatRunTheirBlocks) {
  Play(R"(var Picked = ""
var Brave = false
== Ask
[q] she: 去哪儿？ | Where to?
menu
  [park] 公园。 | The park. -> Park
  [home] 回家。 | Home. -> Home
  [sea] 海边！ | The sea! -> Sea if Brave
== Park
set Picked = "park"
== Home
set Picked = "home"
== Sea
set Picked = "sea"
)");
  flowchart().ExecuteBlock("Ask");
  TapPast();
  ASSERT_EQ(menu->options().size(), 2u);
  EXPECT_TRUE(say->visible());  // the question stays up under its answers
  EXPECT_FALSE(menu->Choose(2));
  ASSERT_TRUE(menu->Choose(0));
  EXPECT_EQ(flowchart().GetStringVariable("Picked"), "park");
  EXPECT_FALSE(say->visible());
  EXPECT_FALSE(menu->Choose(0));  // the answers went with the choice

  // Level code builds menus of its own, of up to four answers.
  menu->Show();
  menu->Clear();
  for (const char* block : {"Home", "Sea", "Park", "Home", "Sea"})
    menu->AddOption({.text = block, .block = block, .flowchart = Ref<Flowchart>(&flowchart())});
  EXPECT_EQ(menu->options().size(), 4u);
  EXPECT_TRUE(Logged("already offers 4 answers"));
  menu->SetVisible(false);
  EXPECT_FALSE(menu->Choose(1));  // a hidden menu takes no taps
  menu->SetVisible(true);
  EXPECT_TRUE(menu->Choose(1));
  EXPECT_EQ(flowchart().GetStringVariable("Picked"), "sea");
}

}  // namespace
}  // namespace sg::test
