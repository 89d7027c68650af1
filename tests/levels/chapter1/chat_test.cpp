// The chat shared by levels 2 and 8: how his replies split and pace, how the menus open and
// close, and level 8's way out of them when he has come to her.
#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/test_app.h"
#include "levels/chapter1/level02_phone_chat.h"
#include "levels/chapter1/level08_drag_to_her.h"
#include "levels/chapter1/level08_listening.h"

namespace sg {
namespace {

// A separator at either end yields an empty message there, and two in a row yield one between
// them, so the count is always one more than the number of separators.
TEST(SplitMessages, EveryPieceBetweenSeparatorsIsAMessageEmptyOnesToo) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"嗯", {"嗯"}},    {"a/b/c", {"a", "b", "c"}}, {"a/", {"a", ""}},
      {"/a", {"", "a"}}, {"a//b", {"a", "", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitMessages(c.text), c.pieces) << c.text;
}

// A chat level that records the bubbles it is asked for, in place of drawing them.
template <class Level>
struct Recording : Level {
  // The text half stays empty because OnBubbleAdded is given no text; the tests go by the number
  // of bubbles and their type.
  std::vector<std::pair<int, std::string>> asked;
  // Clock time of the latest bubble, or -1 before the first.
  double askedAt = -1;
  // There is no container to put bubbles in, yet OnBubbleAdded is still called, and the tests
  // depend on that.
  Object* BubbleContainer() const override { return nullptr; }
  void OnBubbleAdded(int type, bool made) override {
    asked.push_back({type, ""});
    askedAt = Application::Current().clock().time;
  }
};

template <class Level>
class ChatFixture : public ::testing::Test {
 protected:
  // The components are added inside one build and a frame passes before the test body, so a test
  // meets a level that has already run once.
  ChatFixture() {
    log::SetEcho(false);
    Object& menuObject = t.app.CreateObject("MenuDialog");
    Object& hub = t.app.CreateObject("Hub");
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    menu = &menuObject.Add<MenuDialog>();
    hub.Add<MyEventManager>();
    level.Add<Flowchart>();
    ctrl = &level.Add<Recording<Level>>();
    t.app.EndBuild(&level);
    t.Frames(1);
  }
  ~ChatFixture() override { log::SetEcho(true); }
  test::TestApp t;
  MenuDialog* menu;
  Recording<Level>* ctrl;
};

using Level2Chat = ChatFixture<LevelController_2>;
using Level8Chat = ChatFixture<LevelController_8>;

// With a pause of one second the three messages come at about 1, 2 and 3 seconds and the routine
// ends at about 3.5. The checks fall at 0.95, 1.05, 3.05 and 3.6, just to either side of those
// moments.
TEST_F(Level2Chat, EachOfHisMessagesWaitsItsOwnPauseThenHalfASecondPasses) {
  RoutineHandle run = ctrl->StartRoutine(ctrl->BoySayHandle(1.0f, "a/b/c"));
  t.Seconds(0.95);
  EXPECT_TRUE(ctrl->asked.empty());
  t.Seconds(0.1);
  EXPECT_EQ(ctrl->asked.size(), 1u);
  t.Seconds(2.0);
  ASSERT_EQ(ctrl->asked.size(), 3u);
  for (auto& [type, text] : ctrl->asked) EXPECT_EQ(type, ChatLevel::kBoyBubble);
  EXPECT_TRUE(run.Running());  // the half second after the last one
  t.Seconds(0.55);
  EXPECT_FALSE(run.Running());
}

// This overload takes whether her page has been seen as its first argument: false offers three
// films, true adds the fourth. The options are there right after StartRoutine, with no frame run,
// and setting the flag later does not add one. The fourth answer is the one recorded as the right
// film.
TEST_F(Level2Chat, TheFilmMenuKeepsTheOffersItOpenedWithAndRecordsHerFilm) {
  ctrl->StartRoutine(ctrl->WaitForBoyAnswer(false, "1", "2", "3", "4", "reply"));
  EXPECT_TRUE(ctrl->IsWaitingAnswer);
  EXPECT_EQ(menu->options().size(), 3u);  // her page not seen yet
  ctrl->IsMeetFriendCircle = true;        // seen while the menu is open: too late
  t.Frames(2);
  EXPECT_EQ(menu->options().size(), 3u);
  EXPECT_EQ(menu->options()[2].block, "Answer3");
  ctrl->AnswerHandle3();
  t.Frames(2);
  EXPECT_FALSE(ctrl->IsChooseRightMovie);

  ctrl->StartRoutine(ctrl->WaitForBoyAnswer(true, "1", "2", "3", "4", "reply"));
  ASSERT_EQ(menu->options().size(), 4u);
  ctrl->AnswerHandle4();
  t.Frames(2);
  EXPECT_TRUE(ctrl->IsChooseRightMovie);
}

// The first answer sends "x", one bubble; the others send "y/z", which splits into two. Answers 3
// and 4 are tried as well, though this overload is given just two offers.
TEST_F(Level2Chat, AnyAnswerButTheFirstSendsTheSecondReply) {
  for (int answer : {1, 2, 3, 4}) {
    ctrl->asked.clear();
    ctrl->StartRoutine(ctrl->WaitForBoyAnswer("o1", "o2", "x", "y/z"));
    // Stands in for a press on the menu: the number has to be set before the flag that lets the
    // routine go on. Five seconds then leave time for both messages and their pauses.
    ctrl->Answernum = answer;
    ctrl->IsWaitingAnswer = false;
    t.Seconds(5);
    EXPECT_EQ(ctrl->asked.size(), answer == 1 ? 1u : 2u) << answer;
  }
}

// Going to her page hides the menu without ending the wait, so returning to the chat shows it
// again. The repeated presses check that a tab is not a toggle.
TEST_F(Level2Chat, HerPageHidesAWaitingMenuAndTheTabOfTheShownPageDoesNothing) {
  ctrl->StartRoutine(ctrl->WaitForBoyAnswer("o1", "o2", "r1", "r2"));
  ASSERT_TRUE(menu->visible());
  ctrl->OnChatButtonPressed();  // already on the chat page
  EXPECT_TRUE(menu->visible());
  ctrl->OnFriendButtonPressed();
  EXPECT_FALSE(menu->visible());
  EXPECT_TRUE(ctrl->IsMeetFriendCircle);
  ctrl->OnFriendButtonPressed();  // already there
  EXPECT_FALSE(menu->visible());
  ctrl->OnChatButtonPressed();
  EXPECT_TRUE(menu->visible());
}

// Just two lists are filled, so "xx" has none of its own and must fall back to the English one.
TEST_F(Level2Chat, ALanguageOutsideTheTableShowsTheEnglishPosts) {
  ctrl->FriendCircleSprites_en = {"en"};
  ctrl->FriendCircleSprites_ja = {"ja"};
  EXPECT_EQ(ctrl->PostPicturesFor("ja"), std::vector<std::string>{"ja"});
  EXPECT_EQ(ctrl->PostPicturesFor("xx"), std::vector<std::string>{"en"});
}

// Counts "Happytalk" as the figure hears it.
struct Ear : Component {
  int heard = 0;
  void Heard() { ++heard; }
};

// Level 8's overload takes a fifth text, the reply for when he is already beside her. Arriving
// empties the menu, raises "Happytalk" once, and the hidden reply follows two seconds later as the
// second kind of bubble.
TEST_F(Level8Chat, ComingToHerWhileTheMenuWaitsClearsItAndHeSaysTheHiddenReply) {
  Object& o = t.app.CreateObject("Ear");
  Ear& ear = o.Add<Ear>();
  MyEventManager::StartListening("Happytalk", Listen(&ear, &Ear::Heard));
  ctrl->StartRoutine(ctrl->WaitForBoyAnswer("o1", "o2", "r1", "r2", "hidden"));
  EXPECT_EQ(menu->options().size(), 2u);
  ctrl->OnBoyStayWithGirls();
  t.Frames(1);
  EXPECT_TRUE(menu->options().empty());
  EXPECT_EQ(ear.heard, 1);
  // Taken one frame after he arrives, when the event has been heard; the reply's delay is measured
  // from here.
  double heardAt = Application::Current().clock().time;
  t.Seconds(2.1);
  ASSERT_EQ(ctrl->asked.size(), 1u);
  EXPECT_EQ(ctrl->asked[0].first, LevelController_8::BoyBubble2);
  EXPECT_NEAR(ctrl->askedAt - heardAt, 2.0, 0.05);

  // Already with her: no menu is built at all.
  ctrl->StartRoutine(ctrl->WaitForBoyAnswer("o1", "o2", "r1", "r2", "hidden"));
  EXPECT_TRUE(menu->options().empty());
  EXPECT_EQ(ear.heard, 2);
}

// The arguments are the point and then two points of the line. The second point already lies on
// its line: 24 / 32 = 0.75 of the way to (4, 4) is (3, 3), the point itself. That one is compared
// with a tolerance, since rounding may creep in on a slanted line.
TEST(DropItem, TheFootOfThePerpendicularLiesOnTheLine) {
  glm::vec3 f = DropItemController::GetFootOfPerpendicular({1, 5, 0}, {0, 0, 0}, {2, 0, 0});
  EXPECT_EQ(f, glm::vec3(1, 0, 0));
  f = DropItemController::GetFootOfPerpendicular({3, 3, 0}, {0, 0, 0}, {4, 4, 0});
  EXPECT_NEAR(f.x, 3, 1e-5);
  EXPECT_NEAR(f.y, 3, 1e-5);
}

}  // namespace
}  // namespace sg
