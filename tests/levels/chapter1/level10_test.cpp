/*
 * Checks how chapter 1's last level turns eight earlier results into a score, an ending, a letter
 * and saved records. Give writes the results into the shared GameController; SetFlowChartData then
 * judges them, fills the flowchart's variables and picks the letter's paper, and SaveData records
 * the ending with its pictures. Judging has to come before saving or leaving, because the
 * controller works from the ending it judged last. The first test calls the scoring functions
 * directly; the others drive a controller on a small level built by the fixture.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/ui_image.h"
#include "levels/chapter1/level10_letter.h"
#include "levels/chapter1/save_folder.h"

namespace sg {
namespace {

// The order of the members matters: the cases below fill them by position.
struct Results {
  bool scarf, film, food, hands, clouds, silence, listening, pieces;
};
// Overwrites all eight flags, so no result of an earlier case stays behind in the shared instance.
void Give(const Results& r) {
  auto& gc = GameController::instance();
  gc.IsChapter1_Success = r.scarf;
  gc.IsChapter2_Movie_Success = r.film;
  gc.IsChapter4_Food_Success = r.food;
  gc.IsChapter5_HoldHand_Success = r.hands;
  gc.IsChapter6_Common_Success = r.clouds;
  gc.IsChapter7_Argue_Success = r.silence;
  gc.IsChapter8_Listen_Success = r.listening;
  gc.IsChapter9_Contain_Success = r.pieces;
}
constexpr Results kAll{true, true, true, true, true, true, true, true};
constexpr Results kNone{};

TEST(Chapter1Ending, TheLevelsAreWeighed) {
  test::TestApp t;
  struct Case {
    const char* what;
    Results r;
    int score;
    Chapter1Ending ending;
  };
  // The rows fix weights as well as endings: 15 - 14 makes the scarf worth 1, silence and pieces
  // are 7 - 1 = 6 together, and hands are 8 - 6 = 2. The last two scoring rows sit on either side
  // of the good ending's limit: 8 reaches GE, 7 is still BE.
  const Case cases[] = {
      {"everything", kAll, 15, Chapter1Ending::PE},
      {"all but the scarf",
       {false, true, true, true, true, true, true, true},
       14,
       Chapter1Ending::GE},
      {"silence, pieces and hands",
       {false, false, false, true, false, true, false, true},
       8,
       Chapter1Ending::GE},
      {"silence, pieces and the scarf",
       {true, false, false, false, false, true, false, true},
       7,
       Chapter1Ending::BE},
      {"nothing", kNone, 0, Chapter1Ending::BE},
  };
  for (const Case& c : cases) {
    Give(c.r);
    int score = Chapter1Score(GameController::instance());
    EXPECT_EQ(score, c.score) << c.what;
    EXPECT_EQ(Chapter1EndingFor(score), c.ending) << c.what;
  }
  // The restaurant hunt and the likes do not count.
  Give(kNone);
  GameController::instance().IsChapter2_AllLike = true;
  GameController::instance().IsChapter3_FindResturantPerfect = true;
  EXPECT_EQ(Chapter1Score(GameController::instance()), 0);
}

class Level10Test : public ::testing::Test {
 protected:
  Level10Test() {
    log::SetEcho(false);
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    flow = &level.Add<Flowchart>();
    // The story declares no variables, so a true read back in the tests was put there by the
    // controller.
    flow->SetStory(ParseStory("== Start\n", "level10", "level10.story").story);
    ctrl = &level.Add<LevelController_10>();
    ctrl->LetterBG_BE = "chapter1/letter/paper-plain";
    ctrl->LetterBG_GE = "chapter1/letter/paper-painted";
    paper = &t.app.CreateObject("Paper").Add<UIImage>();
    ctrl->LetterBG = Ref<UIImage>(paper);
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~Level10Test() override { log::SetEcho(true); }
  bool Album(int i) const { return GameController::instance().Chapter1_AlbumState[i]; }
  std::string SavedEndings() const {
    return GameController::instance().store().GetString("Chapter1_EndingData");
  }
  test::TestApp t;
  // Declared after t because its constructor hands the store to t.app, and members are initialised
  // in order of declaration.
  test::SaveFolder save{t.app};
  Flowchart* flow;
  LevelController_10* ctrl;
  UIImage* paper;
};

TEST_F(Level10Test, TheLetterKnowsEveryResultAndTheEnding) {
  Give({true, false, true, false, true, true, false, true});  // 1 + 1 + 2 + 3 + 3 = 10
  ctrl->SetFlowChartData();
  // Some story variables are named differently from the game flags behind them:
  // IsChapter9_Contain_Success arrives as IsBalance_Success. A score of 10 is GE, and IsPE stays
  // false.
  const std::pair<const char*, bool> expected[] = {
      {"IsChapter1_Success", true},
      {"IsMovie_Success", false},
      {"IsResturant_Success", true},
      {"IsHoldHand_Success", false},
      {"IsCommon_Success", true},
      {"IsArgue_Success", true},
      {"IsListen_Success", false},
      {"IsBalance_Success", true},
      {"IsGE", true},
      {"IsPE", false},
  };
  for (auto [name, value] : expected) EXPECT_EQ(flow->GetBooleanVariable(name), value) << name;
  EXPECT_EQ(paper->sprite, "chapter1/letter/paper-painted");
  EXPECT_EQ(GameController::instance().Chapter1BECount, 0);
}

TEST_F(Level10Test, BadEndingsInARowAreCountedAndAGoodOneClearsThem) {
  Give(kNone);
  ctrl->SetFlowChartData();
  ctrl->SetFlowChartData();  // judged again in the same visit: counted again
  EXPECT_EQ(GameController::instance().Chapter1BECount, 2);
  EXPECT_EQ(paper->sprite, "chapter1/letter/paper-plain");
  EXPECT_FALSE(flow->GetBooleanVariable("IsGE"));
  EXPECT_FALSE(flow->GetBooleanVariable("IsPE"));
  Give(kAll);
  ctrl->SetFlowChartData();
  EXPECT_EQ(GameController::instance().Chapter1BECount, 0);
  EXPECT_TRUE(flow->GetBooleanVariable("IsPE"));
  EXPECT_EQ(paper->sprite, "chapter1/letter/paper-painted");
}

TEST_F(Level10Test, EachEndingKeepsItsOwnPicturesAndTheFlagsAccumulate) {
  Give(kAll);
  ctrl->SetFlowChartData();
  ctrl->SaveData();
  auto& gc = GameController::instance();
  // PE unlocks 14, 17 and 18; the bad ending further down adds 15. In the saved string the first
  // digit stands for the bad ending and the last for PE, hence "001" and then "101".
  EXPECT_TRUE(Album(14) && Album(17) && Album(18));
  EXPECT_FALSE(Album(16) || Album(15));
  EXPECT_TRUE(gc.IsPE);
  EXPECT_EQ(SavedEndings(), "001");

  Give(kNone);  // a worse replay adds, never takes away
  ctrl->SetFlowChartData();
  ctrl->SaveData();
  EXPECT_TRUE(Album(15));
  EXPECT_TRUE(gc.IsPE && gc.IsBE);
  EXPECT_EQ(SavedEndings(), "101");

  // Pictures all unlocked already: the endings are still written and saved.
  gc.store().SetString("Chapter1_EndingData", "");
  // The string was just emptied, so "101" can only come back from the endings held in the game
  // state.
  ctrl->SaveData();
  EXPECT_EQ(SavedEndings(), "101");
  EXPECT_NE(gc.store().FileText().find("Chapter1_EndingData"), std::string::npos);
}

TEST_F(Level10Test, GoingOnWithoutAJudgementRecordsTheBadEndingAndLoadsTheTitle) {
  Give(kAll);
  // SetFlowChartData is not called here, so even with all eight results true the controller still
  // holds its initial ending, the bad one.
  ctrl->NextLevel();
  EXPECT_TRUE(GameController::instance().Chapter1_Ending[0]);
  EXPECT_FALSE(GameController::instance().Chapter1_Ending[2]);
  EXPECT_EQ(t.app.pendingScene(), "Title");
}

}  // namespace
}  // namespace sg
