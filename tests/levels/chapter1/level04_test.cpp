/*
 * Plays LevelController_4 in small scenes built in code, advances them by frames or seconds, and
 * reads back the titles, colours, subtitle position and GameController flags. The film result goes
 * from GameController into the controller and the story, and the story's food decision comes back
 * through SaveDataFromGameControl. Tests that try several films or results give each its own
 * TestApp, so each starts from a newly built scene.
 */
#include <gtest/gtest.h>

#include "chapter1_fixture.h"
#include "engine/ui/ui_rect.h"
#include "levels/chapter1/level04_cinema.h"

namespace sg {
namespace {

// The pointers stay unset until Build runs, so a test that uses them must call it first.
class Level4Test : public test::LevelFixture {
 protected:
  // Builds the cinema with the film of level 2 already chosen (or not).
  void Build(bool rightFilm, test::TestApp& a) {
    Prepare(a);
    // Has to come before the controller is added below, because a later change no longer reaches
    // the titles.
    GameController::instance().IsChapter2_Movie_Success = rightFilm;
    back = &a.app.CreateObject("GirlBack").Add<test::Paint>();
    side = &a.app.CreateObject("GirlSide").Add<test::Paint>();
    smile = &a.app.CreateObject("GirlSmile").Add<test::Paint>();
    Object& right = a.app.CreateObject("Right");
    Object& wrong = a.app.CreateObject("Wrong");
    Object& subs = a.app.CreateObject("Subtitles");
    subtitles = &subs.Add<UIRect>();
    Object& level = a.app.CreateObject("Level");
    a.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    GiveStory(*chart,
              "var Int_Resturant_Num = 0\nvar Is_Movie_Right = false\n"
              "var Is_Resturant_Right = false\n");
    ctrl = &level.Add<LevelController_4>();
    ctrl->GirlBack = Ref<Object>(&Of(*back));
    ctrl->GirlSide = Ref<Object>(&Of(*side));
    ctrl->GirlSmile = Ref<Object>(&Of(*smile));
    ctrl->Title_RightMovie = Ref<Object>(&right);
    ctrl->Title_WrongMovie = Ref<Object>(&wrong);
    ctrl->subtitleContent = Ref<Object>(&subs);
    a.app.EndBuild(&level);
    a.Frames(1);
  }
  void Build(bool rightFilm) { Build(rightFilm, t); }
  // Searches the current application rather than t, so it also works for a scene built in a fresh
  // TestApp. The name must exist, as the result of Find is dereferenced at once.
  bool Shows(const char* name) { return Application::Current().Find(name)->activeSelf(); }

  test::Paint *back, *side, *smile;
  UIRect* subtitles;
  Flowchart* chart;
  LevelController_4* ctrl;
};

TEST_F(Level4Test, TheScreenShowsTheFilmChosenBeforeAndKeepsIt) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "her film" : "another film");
    test::TestApp fresh;  // each showing on a new device
    Build(right, fresh);
    EXPECT_EQ(Shows("Right"), right);
    EXPECT_EQ(Shows("Wrong"), !right);
    GameController::instance().IsChapter2_Movie_Success = !right;  // read once, at creation
    fresh.Frames(2);
    EXPECT_EQ(Shows("Right"), right);
  }
}

TEST_F(Level4Test, SubtitlesCrawlToTheirEndInSixtySecondsOfUnpausedPlay) {
  Build(true);
  // The speed is distance over time: 1118 units in 60 s, about 18.63 a second.
  EXPECT_NEAR(ctrl->SubTitleMoveSpeed, 1118.0 / 60, 1e-3);
  t.Seconds(30);
  float half = subtitles->anchoredPosition.y;
  // The margin of 3 units is about 0.16 s of crawl, which leaves room for the frame Build already
  // ran.
  EXPECT_NEAR(half, 559, 3);
  GameController::instance().IsGamePaused = true;  // the options panel holds them still
  t.Seconds(10);
  EXPECT_EQ(subtitles->anchoredPosition.y, half);
  GameController::instance().IsGamePaused = false;
  // 30 s and 35 s of play make 65, five more than the crawl needs, so without a stop at the end it
  // would overshoot by about 93 units.
  t.Seconds(35);
  EXPECT_EQ(subtitles->anchoredPosition.y, 1118);  // exactly there, never beyond
  EXPECT_EQ(subtitles->anchoredPosition.x, 0);
}

TEST_F(Level4Test, SheStartsFromBehindTurnsAndEndsSmiling) {
  Build(true);
  EXPECT_EQ(back->colour.a, 1);
  EXPECT_EQ(side->colour.a, 0);
  EXPECT_EQ(smile->colour.a, 0);
  ctrl->SetGirlTurn();
  t.Seconds(1.1);
  EXPECT_NEAR(back->colour.a, 0, 1e-3);
  EXPECT_NEAR(side->colour.a, 1, 1e-3);
  ctrl->SetGirlSmile();
  t.Seconds(1.1);
  EXPECT_NEAR(side->colour.a, 0, 1e-3);
  EXPECT_NEAR(smile->colour.a, 1, 1e-3);
  EXPECT_EQ(back->colour.a, 0);
}

TEST_F(Level4Test, TheStoryLearnsBothResultsAndTheFoodIsWhatItDecided) {
  struct Case {
    bool film, food, picture;
  };
  // The picture needs both results: the right food after the wrong film counts as a food success
  // but leaves album slot 4 locked.
  for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "film " << c.film << ", food " << c.food);
    test::TestApp fresh;  // each case on a new device
    Prepare(fresh);
    auto& gc = GameController::instance();
    gc.IsChapter2_Movie_Success = c.film;
    // Differs from the story's initial 0, so the check below passes only if the value was copied.
    gc.Int_Chapter3_Resturant_Found = 3;
    Object& level = fresh.app.CreateObject("Level");
    auto& chart = level.Add<Flowchart>();
    GiveStory(chart,
              "var Int_Resturant_Num = 0\nvar Is_Movie_Right = false\n"
              "var Is_Resturant_Right = false\n");
    auto& cinema = level.Add<LevelController_4>();
    fresh.Frames(1);
    cinema.LoadDataFromGameControl();
    EXPECT_EQ(chart.GetIntegerVariable("Int_Resturant_Num"), 3);
    EXPECT_EQ(chart.GetBooleanVariable("Is_Movie_Right"), c.film);
    chart.SetBooleanVariable("Is_Resturant_Right", c.food);
    cinema.SaveDataFromGameControl();
    EXPECT_EQ(gc.IsChapter4_Food_Success, c.food);  // counts for the ending even without the film
    EXPECT_EQ(gc.Chapter1_AlbumState[4], c.picture);
  }
}

TEST_F(Level4Test, ACrawlOfNoTimeIsAContentError) {
  const FieldInfo* field = TypeOf<LevelController_4>().FindField("SubTitleMoveTime");
  ASSERT_NE(field, nullptr);
  // Zero or less must be refused with a report, since the distance is divided by this time to give
  // the speed; 60 is accepted silently.
  for (double seconds : {0.0, -5.0, 60.0}) {
    SCOPED_TRACE(seconds);
    test::Reports r;
    LevelController_4 other;
    EXPECT_EQ(field->set(other, Value(seconds), r), seconds > 0);
    EXPECT_EQ(r.said.empty(), seconds > 0);
  }
}

}  // namespace
}  // namespace sg
