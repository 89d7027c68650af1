// Level 2-6: the four rooms, their counts, the pieces that count as one and the exits.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"
#include "engine/storage/preference_store.h"
#include "engine/story/flowchart.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_06_four_rooms.h"

namespace sg {
namespace {

// Four rooms: a calendar in two pieces and two things; a phone in two pieces and four things;
// five things; three things. Every block counts what it told, the menu counts its showings.
class Level26Test : public ::testing::Test {
 protected:
  Level26Test() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.Provide(std::make_shared<PreferenceStore>(dir / "saveData.txt"));
    auto& gc = GameController::instance();
    gc.IsGamePaused = false;
    gc.Chapter2EndLevel = 0;
    gc.Chapter2_MaxLevel = 0;
    t.app.CreateObject("Hub").Add<MyEventManager>();
    menu = &t.app.CreateObject("MenuDialog").Add<MenuDialog>();
    const std::vector<std::vector<std::string>> rooms = {
        {"Calender1", "Calender1", "Cake", "Gift"},
        {"phone1", "phone1", "Rain", "Socks", "Tea", "Umbrella"},
        {"A", "B", "C", "D", "E"},
        {"Lamp", "Plate", "Clock"}};
    std::string story =
        "var Told = 0\nvar Menus = 0\nvar Done = false\nvar IsSuccess = false\n"
        "== MenuBlcok\nset Menus += 1\n== SucessBlock\nset Done = true\n";
    for (size_t r = 0; r < rooms.size(); ++r) {
      Object& room = t.app.CreateObject("Room" + std::to_string(r + 1));
      containers.push_back(&room);
      for (size_t i = 0; i < rooms[r].size(); ++i) {
        // The pieces of one thing stand under holders of their own, as in a scene.
        Object& holder = t.app.CreateObject("Holder");
        holder.SetParent(&room);
        Object& o = t.app.CreateObject(rooms[r][i]);
        o.SetParent(&holder);
        o.Add<Sprite>();
        o.Add<BoxCollider2D>();
        items.push_back(&o.Add<ItemClickTrigger_26>());
        items.back()->SetCanClick(false);
        if (story.find("== " + rooms[r][i] + "\n") == std::string::npos)
          story += "== " + rooms[r][i] + "\nset Told += 1\n";
      }
    }
    Object& level = t.app.CreateObject("Level");
    t.app.BeginBuild();
    chart = &level.Add<Flowchart>();
    StoryParse parse = ParseStory(story, "test", "test.story");
    EXPECT_TRUE(parse.errors.empty());
    chart->SetStory(parse.story);
    ctrl = &level.Add<LevelController_26>();
    ctrl->ObjContainer1 = Ref<Object>(containers[0]);
    ctrl->ObjContainer2 = Ref<Object>(containers[1]);
    ctrl->ObjContainer3 = Ref<Object>(containers[2]);
    ctrl->ObjContainer4 = Ref<Object>(containers[3]);
    ctrl->Calendar1_Objs = {Ref<ItemClickTrigger_26>(items[0]), Ref<ItemClickTrigger_26>(items[1])};
    ctrl->Phone1_Objs = {Ref<ItemClickTrigger_26>(items[4]), Ref<ItemClickTrigger_26>(items[5])};
    t.app.EndBuild(&level);
    t.Frames(1);
    ctrl->menudialog = Ref<Object>(&menu->object());
  }
  ~Level26Test() override {
    log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }

  // A tap on a thing, as the thing raises it.
  void Tap(int item) {
    MyEventManager::TriggerEvent(items[item]->object().name(), items[item]->object().name());
    t.Frames(1);
  }
  // Tells each thing's memory to its end.
  void Tell(std::initializer_list<int> things) {
    for (int i : things) {
      Tap(i);
      ctrl->TalkDone();
      t.Frames(1);
    }
  }
  int Var(const char* name) const { return chart->GetIntegerVariable(name); }
  bool Open(int item) const {
    return items[item]->IsCanClick && items[item]->object().Get<BoxCollider2D>()->enabled();
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sg-level26-" + std::to_string(::getpid()));
  test::TestApp t;
  MenuDialog* menu;
  Flowchart* chart;
  LevelController_26* ctrl;
  std::vector<Object*> containers;
  std::vector<ItemClickTrigger_26*> items;  // rooms of 4, 6, 5 and 3, in order
};

TEST_F(Level26Test, OnePieceOfACalendarSwitchesOffTheWholeCalendarAndCountsOnce) {
  EXPECT_EQ(GameController::instance().Chapter2_MaxLevel, 6);
  ctrl->OnForeSayDone();
  t.Frames(1);
  EXPECT_EQ(Var("Menus"), 1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Open(i)) << i;
  EXPECT_FALSE(Open(4));  // the next room waits
  Tap(1);
  EXPECT_FALSE(Open(0));
  EXPECT_FALSE(Open(1));
  EXPECT_EQ(ctrl->ClickedItemNum, 1);
  EXPECT_EQ(Var("Told"), 1);
  // While her memory is told, another tap only takes the menu away.
  menu->AddOption({});
  menu->Show();
  Tap(2);
  EXPECT_EQ(ctrl->ClickedItemNum, 1);
  EXPECT_FALSE(menu->visible());
  EXPECT_TRUE(Open(2));
  ctrl->TalkDone();
  EXPECT_EQ(Var("Menus"), 2);
}

// A room ends when its last memory has been told to the end; what was not tapped in it fades
// and stops taking taps, and the next room's things switch on.
TEST_F(Level26Test, RoomsEndOnTheirCountAndTheirUntappedThingsGoQuiet) {
  ctrl->OnForeSayDone();
  t.Frames(1);
  Tell({0, 2});
  Tap(3);  // the third memory: counted, but the room waits for its end
  t.Seconds(1);
  EXPECT_FALSE(Open(4));
  int menus = Var("Menus");
  ctrl->TalkDone();
  EXPECT_EQ(Var("Menus"), menus);  // no more asking in a finished room
  t.Frames(2);
  EXPECT_TRUE(items[0]->object().Get<Sprite>()->color.a > 0.9f);
  t.Seconds(2);
  EXPECT_NEAR(items[2]->object().Get<Sprite>()->color.a, 0.5f, 0.05f);  // four seconds' fade
  t.Seconds(2.1);
  EXPECT_TRUE(Open(4));
  EXPECT_EQ(ctrl->ItemNeedToClickNum, 4);
  Tell({4, 6, 7, 8});
  t.Seconds(4.1);
  EXPECT_FALSE(Open(9));  // a thing the second room left untapped
  Tell({10, 11, 12, 13, 14});
  t.Seconds(4.1);
  EXPECT_EQ(ctrl->ItemNeedToClickNum, 3);  // the last room: every thing in it
  Tell({15, 16});
  EXPECT_FALSE(chart->GetBooleanVariable("Done"));
  Tell({17});
  t.Frames(1);
  EXPECT_TRUE(chart->GetBooleanVariable("Done"));
  EXPECT_EQ(Var("Told"), 3 + 4 + 5 + 3);
}

TEST(Level26Rooms, APieceGroupTellsOneMemory) {
  test::TestApp t;
  auto item = [&](const char* name) {
    return &t.app.CreateObject(name).Add<ItemClickTrigger_26>();
  };
  struct {
    std::vector<const char*> names;
    int tellable;
  } cases[] = {
      {{"Calender1", "Calender1", "Cake"}, 2},
      {{"phone1", "phone1", "phone2", "phone2"}, 2},
      {{"Cake", "Cake", "Gift"}, 3},  // two cakes are two things
      {{}, 0},
  };
  for (auto& c : cases) {
    std::vector<ItemClickTrigger_26*> items;
    for (const char* n : c.names) items.push_back(item(n));
    EXPECT_EQ(LevelController_26::TellableIn(items), c.tellable) << c.names.size();
  }
}

// Level 2-6's exits.
TEST_F(Level26Test, TheStorysVerdictDecidesTheNextScene) {
  struct {
    bool success;
    const char* scene;
    int endLevel;
  } cases[] = {{true, "level2-7", 0}, {false, "Level2_Ending1", 6}};
  for (auto& c : cases) {
    GameController::instance().Chapter2EndLevel = 0;
    chart->SetBooleanVariable("IsSuccess", c.success);
    ctrl->NextLevel();
    EXPECT_EQ(t.app.pendingScene(), c.scene);
    EXPECT_EQ(GameController::instance().Chapter2EndLevel, c.endLevel);
  }
}

}  // namespace
}  // namespace sg
