// The chapter's menu and its photograph: which episodes and stars show, the start that goes
// straight to the castles the first time and to the list after, presses that come in the wrong
// state, the arrival from the call that keeps the seventh episode, and the ways the photograph
// ends: alone and far, without the photo, with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "levels/chapter1/save_folder.h"
#include "levels/chapter4/chapter4_menu.h"

namespace sg {
namespace {

// The achievements the levels' results turn into.
enum : int {
  // These values index GameController's AchievementState, so they have to match the slots the game
  // itself reads and writes. Changing one here would make the tests set another achievement.
  kPlayWithDad = 20,
  kListenMom = 21,
  kGameClear = 22,
  kListenDad = 23,
  kStudy = 24,
  kHelpMom = 25,
  kWork = 26,
  kHonest = 27,
  kQuiz = 28,
  kPhoto = 29
};

class MenuTest : public ::testing::Test {
 protected:
  // Leaves the menu uncreated. Tests set progress and achievements first and then call Open,
  // because the menu reads them as it starts. The flags are cleared here since the GameController
  // singleton carries them over from test to test.
  MenuTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    auto& gc = GameController::instance();
    gc.AchievementState.fill(false);
    gc.Chapter4_MaxLevel = 0;
    gc.IsToLevel47Direct = gc.IsLevel4GoodEnd = false;
    t.app.CreateObject("Hub").Add<MyEventManager>();
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      // Besides being compared at the end, a first entry in loaded is what tells PlayThePhotograph
      // to stop.
      loaded.emplace_back(name);
      return false;
    });
  }
  ~MenuTest() override {
    GameController::instance().AchievementState.fill(false);
    log::SetEcho(true);
  }

  void Achieve(std::initializer_list<int> ids) {
    for (int id : ids) GameController::instance().AchievementState[size_t(id)] = true;
  }

  Object* Group(const std::string& name, float alpha, Object* parent = nullptr) {
    Object& o = t.app.CreateObject(name, parent);
    o.Add<CanvasGroup>().alpha = alpha;
    return &o;
  }
  // Figures carry a Sprite because their showing is read from the tint's alpha, whereas the
  // photograph's pieces are bare objects that are judged by being active.
  Ref<Object> Figure(const std::string& name) {
    Object& o = t.app.CreateObject(name);
    o.Add<Sprite>();
    return Ref<Object>(&o);
  }
  Ref<Object> Piece(const std::string& name, Object* photo) {
    return Ref<Object>(&t.app.CreateObject(name, photo));
  }

  // Builds the scene the menu needs and starts it.
  void Open() {
    Object& obj = t.app.CreateObject("Menu");
    menu = &obj.Add<LevelCtrl4_Menu>();
    // The screen starts fully black, so the menu is not live until that has lifted; the tests wait
    // 2.1 s for it.
    menu->AllBlackUI = Ref<Object>(Group("AllBlack", 1));
    menu->AllWhiteUI = Ref<Object>(Group("AllWhite", 0));
    menu->TextUI = Ref<Object>(Group("TextUI", 1));
    menu->CanvasAllUI = Ref<Object>(Group("AllUI", 1));
    menu->CanvasMenu = Ref<Object>(Group("MenuPanel", 1, menu->CanvasAllUI.get()));
    menu->CanvasEpisode = Ref<Object>(Group("Episodes", 0, menu->CanvasAllUI.get()));
    Object& buttons = t.app.CreateObject("Buttons");
    for (int i = 1; i <= 7; ++i) {
      Object& button = t.app.CreateObject("Episode" + std::to_string(i), &buttons);
      // Each button has a child of this name, by which the episode's star is found.
      t.app.CreateObject("Star", &button);
    }
    menu->EpisodeButtonContainer = Ref<Object>(&buttons);
    Object& lines = t.app.CreateObject("Subtitles");
    // The place among the children is the line's number, and the expected lines of each ending use
    // the same numbers. All start invisible, so a line that is seen was faded in by the menu.
    for (int i = 0; i < 24; ++i) Group("Sub" + std::to_string(i), 0, &lines);
    menu->SubtitleContainer = Ref<Object>(&lines);
    menu->CamObj = Ref<Object>(&t.app.CreateObject("CamObj"));
    menu->BgObjs = Ref<Object>(&t.app.CreateObject("Sets"));
    Object& photo = t.app.CreateObject("FinalPhoto");
    // Hidden from the start, so an active photograph at the end means that the ending really
    // showed it.
    photo.SetActive(false);
    menu->FinalPhoto = Ref<Object>(&photo);
    // The lists hold pointers to the menu's own fields, so assigning through them fills the menu.
    for (auto [field, name] : FigureFields()) *field = Figure(name);
    for (auto [field, name] : PieceFields()) *field = Piece(name, &photo);
    // The first frame starts the menu, so every reference above has to be set before it.
    t.Frames(1);
  }

  // Pairs each field with its object's name. The same list serves to create the figures and, after
  // the photograph, to look them up again, so a figure missing here would be neither made nor
  // checked.
  std::vector<std::pair<Ref<Object>*, std::string>> FigureFields() {
    LevelCtrl4_Menu& m = *menu;
    return {{&m.Mother_Laugh_Pretty_Young, "Mother_Laugh_Pretty_Young"},
            {&m.Mother_Laugh_Normal_Old, "Mother_Laugh_Normal_Old"},
            {&m.Mother_Laugh_Normal_Young, "Mother_Laugh_Normal_Young"},
            {&m.Mother_Laugh_Pretty_Old, "Mother_Laugh_Pretty_Old"},
            {&m.Mother_Smile_Normal_Old, "Mother_Smile_Normal_Old"},
            {&m.Mother_Smile_Normal_Young, "Mother_Smile_Normal_Young"},
            {&m.Mother_Smile_Pretty_Old, "Mother_Smile_Pretty_Old"},
            {&m.Mother_Smile_Pretty_Young, "Mother_Smile_Pretty_Young"},
            {&m.Father_Laugh_Young, "Father_Laugh_Young"},
            {&m.Father_Laugh_Old, "Father_Laugh_Old"},
            {&m.Father_Normal_Old, "Father_Normal_Old"},
            {&m.Father_Normal_Young, "Father_Normal_Young"},
            {&m.Me_Laugh, "Me_Laugh"},
            {&m.Me_Normal, "Me_Normal"},
            {&m.Girl_Laugh, "Girl_Laugh"},
            {&m.Girl_Normal, "Girl_Normal"}};
  }
  // The order here becomes the order of the photograph's children, and so the order in which Shown
  // lists them.
  std::vector<std::pair<Ref<Object>*, std::string>> PieceFields() {
    LevelCtrl4_Menu& m = *menu;
    return {{&m.Photo_Me_Good, "Photo_Me_Good"},
            {&m.Photo_Me_Bad, "Photo_Me_Bad"},
            {&m.Photo_Father_Good, "Photo_Father_Good"},
            {&m.Photo_Father_Bad, "Photo_Father_Bad"},
            {&m.Photo_Mother_Good, "Photo_Mother_Good"},
            {&m.Photo_Mother_Bad, "Photo_Mother_Bad"},
            {&m.Item_Study, "Item_Study"},
            {&m.Item_Work, "Item_Work"},
            {&m.Item_GamePad, "Item_GamePad"}};
  }

  float Alpha(const Ref<Object>& obj) { return obj->Get<CanvasGroup>()->alpha; }
  float Opacity(const std::string& figure) { return t.app.Find(figure)->Get<Sprite>()->tint().a; }
  // Looks at the direct children and at their own active flag only, so it also works on a parent
  // that is itself inactive, as the photograph is before its ending.
  std::vector<std::string> Shown(Object& parent) {
    std::vector<std::string> out;
    for (const auto& child : parent.children())
      if (child->activeSelf()) out.push_back(child->name());
    return out;
  }
  // Plays the photograph to its end, noting each line that came up.
  std::vector<int> PlayThePhotograph() {
    std::vector<int> seen;
    // Runs until a scene is asked for, with 130 s at 60 frames a second as the limit. A photograph
    // that got stuck would then fail on loaded and not hang the test.
    for (int frame = 0; frame < 60 * 130 && loaded.empty(); ++frame) {
      t.Frames(1);
      // A line counts once, at the first frame where it is more than half visible, so the result
      // is in the order of appearance. The menu fills Subtitles itself; Open only gives it the
      // container.
      for (int i = 0; i < 24; ++i)
        if (Alpha(menu->Subtitles[size_t(i)]) > 0.5f &&
            std::find(seen.begin(), seen.end(), i) == seen.end())
          seen.push_back(i);
    }
    return seen;
  }

  test::TestApp t;
  test::SaveFolder save{t.app};
  LevelCtrl4_Menu* menu = nullptr;
  std::vector<std::string> loaded;
};

TEST_F(MenuTest, EpisodesOpenAsFarAsReachedAndStarsNeedTheirBestResults) {
  GameController::instance().Chapter4_MaxLevel = 7;
  Achieve({kPlayWithDad, kListenMom, kListenDad, kStudy, kHonest, kQuiz});  // no game clear
  Open();
  Object& buttons = *menu->EpisodeButtonContainer;
  EXPECT_EQ(Shown(buttons).size(), 7u);
  std::vector<bool> stars;
  for (const auto& button : buttons.children()) stars.push_back(button->Find("Star")->activeSelf());
  // Episodes 1, 3, 5 and 6 have their stars. kGameClear, kHelpMom, kWork and kPhoto are the
  // results left out, so reaching an episode is not enough for its star.
  EXPECT_EQ(stars, (std::vector<bool>{true, false, true, false, true, true, false}));
}

// The buttons shown are those up to the highest level reached, that level included.
TEST_F(MenuTest, AfterTheThirdLevelOnlyThreeEpisodesShow) {
  GameController::instance().Chapter4_MaxLevel = 3;
  Open();
  EXPECT_EQ(Shown(*menu->EpisodeButtonContainer),
            (std::vector<std::string>{"Episode1", "Episode2", "Episode3"}));
}

TEST_F(MenuTest, TheFirstStartGoesStraightToTheCastles) {
  Open();
  // If this early call were remembered, a second start would follow; it must leave nothing behind.
  menu->OnStartGame();  // still black: the menu is not live yet
  t.Seconds(2.1);
  EXPECT_EQ(menu->state, int(MenuState::Menu));
  menu->OnStartGame();
  t.Seconds(2);
  // With no level reached there is nothing to choose from, so the start asks for the first level
  // directly and skips the list.
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-1"});
  EXPECT_EQ(Alpha(menu->CanvasEpisode), 0) << "the list never showed";
}

TEST_F(MenuTest, LaterStartsOpenTheListAndBackReturnsToTheMenu) {
  GameController::instance().Chapter4_MaxLevel = 2;
  Open();
  t.Seconds(2.1);
  // The state is Menu here, and an episode can be chosen only in the Episode state. Had this call
  // counted, loaded would begin with level4-1.
  menu->OnSelectEpisodeButton(1);  // the list is not up: ignored
  menu->OnStartGame();
  menu->OnStartGame();  // twice during the fades: the same end
  t.Seconds(2.2);
  EXPECT_EQ(menu->state, int(MenuState::Episode));
  EXPECT_EQ(Alpha(menu->CanvasEpisode), 1);
  EXPECT_EQ(Alpha(menu->CanvasMenu), 0);
  // Being transparent does not stop a panel from taking presses, so the hidden menu must also be
  // made non-interactable.
  EXPECT_FALSE(menu->CanvasMenu->Get<CanvasGroup>()->interactable);
  menu->BackToMenu();
  t.Seconds(2.2);
  EXPECT_EQ(menu->state, int(MenuState::Menu));
  menu->OnStartGame();
  t.Seconds(2.2);
  menu->OnSelectEpisodeButton(2);
  // The first choice has already left the Episode state, so this one must neither replace it nor
  // add a second scene.
  menu->OnSelectEpisodeButton(1);  // already playing: ignored
  t.Seconds(2);
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-2"});
}

TEST_F(MenuTest, LeavingGoesBackToTheTitle) {
  Open();
  t.Seconds(2.1);
  menu->OnExitGame();
  // A start during the way out must not bring in a level; the title is the only scene asked for.
  menu->OnStartGame();  // leaving: ignored
  t.Seconds(2.1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Title"});
}

TEST_F(MenuTest, StraightFromTheCallTheSeventhEpisodeIsKeptAndThePhotographPlays) {
  auto& gc = GameController::instance();
  // One below the last episode, so the rise to 7 on opening is the menu's own doing.
  gc.Chapter4_MaxLevel = 6;
  gc.IsToLevel47Direct = true;
  Open();
  EXPECT_EQ(gc.Chapter4_MaxLevel, 7);
  std::ifstream file(save.dir / "saveData.txt");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("Chapter4_MaxLevel"), std::string::npos) << saved;
  // Coming straight from the call there is no menu to use, so the whole interface is both
  // invisible and closed to presses while the photograph plays.
  EXPECT_EQ(Alpha(menu->CanvasAllUI), 0);
  EXPECT_FALSE(menu->CanvasAllUI->Get<CanvasGroup>()->interactable);
  std::vector<int> seen = PlayThePhotograph();
  EXPECT_EQ(seen.front(), 1) << "he built the castle alone";
  EXPECT_FALSE(gc.IsToLevel47Direct);
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-7"});
}

struct Ending {
  const char* what;
  std::vector<int> achieved;
  std::vector<int> lines;            // the lines that come up, in order
  std::vector<std::string> figures;  // the figures shown at the end
  bool photo;
};

class PhotographTest : public MenuTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(PhotographTest, LinesFiguresAndThePhoto) {
  const Ending& e = GetParam();
  GameController::instance().Chapter4_MaxLevel = 7;
  for (int id : e.achieved) Achieve({id});
  // Opened only after the achievements are in place; what is set afterwards could come too late
  // for the menu's start.
  Open();
  t.Seconds(2.1);
  menu->OnStartGame();
  t.Seconds(2.2);
  menu->OnSelectEpisodeButton(7);
  std::vector<int> seen = PlayThePhotograph();
  EXPECT_EQ(seen, e.lines) << e.what;
  std::vector<std::string> shown;
  // Only a figure at full opacity counts, so one that is still fading or was faded out is left off
  // the list.
  for (auto [field, name] : FigureFields())
    if (Opacity(name) == 1) shown.push_back(name);
  // The endings list their figures alphabetically, while FigureFields has an order of its own.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, e.figures) << e.what;
  EXPECT_EQ(menu->FinalPhoto->activeSelf(), e.photo) << e.what;
  // The photograph takes the place of the sets: when one is active the other is not.
  EXPECT_EQ(menu->BgObjs->activeSelf(), !e.photo) << e.what;
  EXPECT_EQ(GameController::instance().IsLevel4GoodEnd, e.photo) << e.what;
  EXPECT_EQ(loaded, std::vector<std::string>{"level4-7"});
}

// The second ending has every turn but kHonest and gets no photo; the fourth has the same turns
// with kHonest, even without kWork, and gets it. Honesty also decides the faces: with it
// Girl_Laugh and a laughing mother, without it Girl_Normal and a smiling one.
INSTANTIATE_TEST_SUITE_P(
    Endings, PhotographTest,
    ::testing::Values(
        Ending{"never turned, but honest: alone and far, the laughing girl and mother",
               {kHonest},
               {1, 3, 7, 8, 9, 10, 11, 12, 21, 22},
               {"Father_Normal_Old", "Girl_Laugh", "Me_Normal", "Mother_Laugh_Normal_Old"},
               false},
        Ending{"four turns without honesty: the family lines, no photo",
               {kPlayWithDad, kListenDad, kListenMom, kHelpMom, kStudy, kWork},
               {0, 2, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
               {"Father_Laugh_Young", "Girl_Normal", "Me_Laugh", "Mother_Smile_Pretty_Young"},
               false},
        Ending{"only his mother listened to: both parents come",
               {kListenMom, kWork},
               {1, 3, 6, 8, 9, 10, 11, 12, 13, 15, 16, 18},
               {"Father_Normal_Old", "Girl_Normal", "Me_Normal", "Mother_Smile_Normal_Young"},
               false},
        Ending{"all five: the photograph, whatever school and work were",
               {kPlayWithDad, kListenDad, kListenMom, kHelpMom, kHonest, kStudy},
               {0, 2, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 19, 20},
               {"Father_Laugh_Young", "Girl_Laugh", "Me_Laugh", "Mother_Laugh_Pretty_Young"},
               true}));

// The pieces are already chosen after the first frame, long before the photograph is shown.
// kPlayWithDad without kListenDad still gives the father's bad piece, while kListenMom without
// kHelpMom is enough for the mother's good one.
TEST_F(MenuTest, ThePhotographsPiecesFollowWhatHeDid) {
  Achieve({kPlayWithDad, kListenMom, kWork});
  Open();
  Object& photo = *menu->FinalPhoto;
  std::vector<std::string> shown = Shown(photo);
  EXPECT_EQ(shown, (std::vector<std::string>{"Photo_Me_Good", "Photo_Father_Bad",
                                             "Photo_Mother_Good", "Item_Work", "Item_GamePad"}));
}

}  // namespace
}  // namespace sg
