// The true evening's last question: the three answers, the typed names and their check, the
// vote, the display of how everyone answered, and the returning player who is not asked again.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "core/name_gate.h"
#include "engine/animation/install.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui_input_field.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter3/true_dinner.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

using test::CheckSays;

// Stands in for the cloud: it keeps the votes cast.
struct VoteBox : CloudSaveLink {
  std::vector<int> votes;
  void Flush(const std::string&) override {}
  void OnFlushed(std::function<void(int, const std::string&)>) override {}
  void Vote(int voteid) override { votes.push_back(voteid); }
};

// Stands in for the name check: what it answers is set by the test.
struct Gate : Component, NameGate {
  bool open = true;
  bool IsCanSend() const override { return open; }
};

class TrueDinnerTest : public ::testing::Test {
 protected:
  TrueDinnerTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    t.app.Provide<CloudSaveLink>(cloud);
    auto& gc = GameController::instance();
    gc.GirlName1Num = gc.GirlName2Num = gc.GirlName3Num = 0;
    gc.UserBoyName.clear();
    gc.UserGirlName.clear();
    gc.Chapter3_AlbumState = {};
    gc.IsSurveyDataGet = true;
    gc.GirlName1TotalNum = 5;
    gc.GirlName2TotalNum = 7;
    gc.GirlName3TotalNum = 3'000'000'000;  // beyond 32 bits: shown whole

    black = &t.app.CreateObject("AllBlack").Add<test::Paint>();
    panel = &t.app.CreateObject("InputCanvas");
    panel->SetActive(false);
    boy = &t.app.CreateObject("Boy").Add<UIInputField>();
    girl = &t.app.CreateObject("Girl").Add<UIInputField>();
    for (int i = 0; i < 3; ++i) {
      texts.push_back(&t.app.CreateObject("Display" + std::to_string(i + 1)).Add<UIText>());
      texts.back()->object().SetActive(false);
    }
    texts[0]->text = "{0} came to dinner";
    texts[1]->text = "{0} answered alike";
    texts[2]->text = "The story of {0} and {1}";
    gate = &t.app.CreateObject("Check").Add<Gate>();

    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(
        "var Option = 0\nvar Asked = false\nvar Prepared = 0\n"
        "== Say\nwait 60s\n== Option\nset Asked = true\nwait 60s\n"
        "== SetText\nset Prepared = 1\n",
        "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_3_TrueEnding>();
    ctrl->AllBlack = Ref<Object>(&black->object());
    ctrl->InputCanvas = Ref<Object>(panel);
    ctrl->UserBoyName = Ref<UIInputField>(boy);
    ctrl->UserGirlName = Ref<UIInputField>(girl);
    ctrl->DisplayText1 = Ref<UIText>(texts[0]);
    ctrl->DisplayText2 = Ref<UIText>(texts[1]);
    ctrl->DisplayText3 = Ref<UIText>(texts[2]);
    ctrl->dirtyword = Ref<Object>(&gate->object());
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~TrueDinnerTest() override {
    auto& gc = GameController::instance();
    gc.IsSurveyDataGet = false;
    gc.GirlName1TotalNum = gc.GirlName2TotalNum = gc.GirlName3TotalNum = 0;
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // The votes cast since the last look.
  std::vector<int> Votes() { return std::exchange(cloud->votes, {}); }
  bool Shown(int i) const { return texts[size_t(i)]->object().activeSelf(); }
  // Which line of the display is up at each half second, from the choice until the song is
  // asked for (then `next` holds its name: the test has no scenes to load).
  std::string Display() {
    std::string seen;
    for (int frame = 1; frame <= 60 * 30 && next.empty(); ++frame) {
      t.Frames(1);
      if (frame % 60 == 30) seen += Shown(0) ? '1' : Shown(1) ? '2' : Shown(2) ? '3' : '-';
    }
    return seen;
  }
  std::string Saved(const char* key) {
    return std::to_string(GameController::instance().store().GetInt(key, -1));
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-chapter3-" + std::to_string(::getpid()));
  test::TestApp t;
  test::Paint* black;
  Object* panel;
  UIInputField *boy, *girl;
  std::vector<UIText*> texts;
  Gate* gate;
  Flowchart* chart;
  LevelController_3_TrueEnding* ctrl;
  std::shared_ptr<VoteBox> cloud = std::make_shared<VoteBox>();
  std::string next;
  log::Subscription loads = log::Listen([this](const LogLine& l) {
    const std::string load = "cannot load \"";
    if (auto at = l.text.find(load); at != std::string::npos)
      next = l.text.substr(at + load.size(), l.text.size() - at - load.size() - 1);
  });
};

TEST_F(TrueDinnerTest, AFirstPlayIsAskedAndAFixedAnswerIsSavedCastAndShownWithTheTallies) {
  // As in the scene, the first line has only its key, unread while the line is hidden (a key
  // with no text in the table reads as itself).
  texts[0]->text.clear();
  texts[0]->key = "{0} came to dinner";
  ctrl->OnSayDone();
  EXPECT_TRUE(chart->GetBooleanVariable("Asked"));
  ctrl->Option2();
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.GirlName2Num, 1);
  EXPECT_EQ(Saved("GirlName2Num"), "1");
  EXPECT_EQ(Saved("GirlName1Num"), "0");
  EXPECT_EQ(Votes(), std::vector<int>{2});
  // 2 s, then seven each: how many came, how many alike, whose story; 2 s more, the song.
  EXPECT_EQ(Display(), "--111111122222223333333--");
  EXPECT_EQ(texts[0]->text, "3000000012 came to dinner");
  EXPECT_EQ(texts[1]->text, "7 answered alike");
  EXPECT_EQ(texts[2]->text, "The story of {0} and {1}") << "a fixed answer has no names";
  EXPECT_TRUE(gc.Chapter3_AlbumState[10]);
  EXPECT_EQ(next, "level3-ED");
}

TEST_F(TrueDinnerTest, AReturningPlayerIsNotAskedAndCastsTheSameVoteAgain) {
  GameController::instance().GirlName1Num = 1;
  ctrl->OnSayDone();
  EXPECT_FALSE(chart->GetBooleanVariable("Asked"));
  EXPECT_EQ(chart->GetIntegerVariable("Option"), 1);
  EXPECT_EQ(chart->GetIntegerVariable("Prepared"), 1);
  EXPECT_EQ(Votes(), std::vector<int>{1});
  EXPECT_EQ(Saved("GirlName1Num"), "1");
  t.Seconds(3);
  EXPECT_EQ(texts[1]->text, "5 answered alike");
}

TEST_F(TrueDinnerTest, TypedNamesWaitForTheirCheckAndBlankOnesAreSomeone) {
  GameController::instance().GirlName3Num = 1;  // the names are typed again on every replay
  ctrl->OnSayDone();
  EXPECT_EQ(chart->GetIntegerVariable("Option"), 3);
  EXPECT_TRUE(panel->activeSelf());
  gate->open = false;  // pending, or refused
  ctrl->InputDone();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(Votes().empty()) << "nothing is cast before the names pass";
  gate->open = true;
  ctrl->InputDone();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Votes(), std::vector<int>{3});
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.UserBoyName, "某位");
  EXPECT_EQ(gc.UserGirlName, "某位");
  EXPECT_EQ(Saved("GirlName3Num"), "1");
  t.Seconds(3);
  EXPECT_EQ(texts[2]->text, "The story of 某位 and 某位");
}

TEST_F(TrueDinnerTest, WithoutTheTalliesOnlyWhoseStoryItIsIsShown) {
  GameController::instance().IsSurveyDataGet = false;
  ctrl->OnSayDone();
  ctrl->Option1();
  EXPECT_EQ(Display(), "--3333333--");
  EXPECT_EQ(next, "level3-ED");
}

// Whatever a name holds, it shows as typed: it is not read as a placeholder, a story variable
// or markup, and her name does not change his.
TEST_F(TrueDinnerTest, TypedNamesAreShownLiterally) {
  struct Case {
    std::string her, him, shown;
  };
  const Case cases[] = {
      {"小雨", "Ash", "The story of 小雨 and Ash"},
      {"{1}", "Ash", "The story of {1} and Ash"},
      {"{0}", "{1}", "The story of {0} and {1}"},
      {"<b>Mei</b>", "<color=#ff0000>Li</color>",
       "The story of <b>Mei</b> and <color=#ff0000>Li</color>"},
      {"{$Language}", "<link=x>y</link>", "The story of {$Language} and <link=x>y</link>"},
  };
  auto& gc = GameController::instance();
  for (const Case& c : cases) {
    texts[2]->text = "The story of {0} and {1}";
    gc.UserGirlName = c.her;
    gc.UserBoyName = c.him;
    LevelController_3_TrueEnding::MyChangeNameWithUsers(texts[2]);
    RichText shown = ParseMarkup(texts[2]->text);
    EXPECT_EQ(shown.plain, c.shown) << c.her << " / " << c.him;
    EXPECT_TRUE(shown.spans.empty()) << c.her << " / " << c.him;
  }
}

TEST_F(TrueDinnerTest, TheNamesAreTakenFromTheFieldsAsTyped) {
  ctrl->OnSayDone();
  ctrl->Option3();
  boy->SetText("<b>Ash</b>");
  girl->SetText("Mei {0}");
  ctrl->InputDone();
  auto& gc = GameController::instance();
  EXPECT_EQ(gc.UserBoyName, "<b>Ash</b>");
  EXPECT_EQ(gc.UserGirlName, "Mei {0}");
}

TEST_F(TrueDinnerTest, TheContentCheckNamesWhatTheSceneLeftOut) {
  EXPECT_TRUE(CheckSays(*ctrl).empty());
  ctrl->dirtyword = Ref<Object>(&black->object());  // no check there
  ctrl->DisplayText2 = nullptr;
  auto said = CheckSays(*ctrl);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE(said[0].find("DisplayText2"), std::string::npos);
  EXPECT_NE(said[1].find("dirtyword"), std::string::npos);
}

}  // namespace
}  // namespace sg
