/*
 * Runs an ItemUIController against the inventory in GameController and checks the icon, the
 * close-up and the events it raises. The fixture builds the scene anew for each of its tests: the
 * hub, a Room that listens, a Flowchart with a parsed story, the icon and the bar, then one frame.
 * Items go in and out through GameController and not through the bar, so a changed picture proves
 * that the bar follows the inventory. The last test goes without the fixture and asks for a bar
 * where none was made.
 */
#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/render/register.h"
#include "engine/render/sprite.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/story/story.h"
#include "engine/test_app.h"
#include "engine/ui/ui_image.h"
#include "levels/common/item_ui_controller.h"

namespace sg {
namespace {

using enum ItemIdType;

// Hears what the bar tells the room.
struct Room : Component {
  std::vector<std::string> heard;
  void OnSelectedItemClicked() { heard.emplace_back("SelectedItemClicked"); }
  void OnItemTextDone() { heard.emplace_back("ItemTextDone"); }
};

// A room's bar as a scene sets it up: the icon, the close-up template and the flowchart whose
// block "ItemText" tells about the item.
class ItemBarTest : public ::testing::Test {
 protected:
  ItemBarTest() {
    // The fixture is constructed for each test, so a static flag keeps the render types to one
    // registration per process.
    static bool registered = false;
    if (!registered) RegisterRenderTypes(TypeRegistry::Get());
    registered = true;
    log::SetEcho(false);
    InstallAnimation(t.app);
    t.app.CreateObject("Hub").Add<MyEventManager>();
    room = &t.app.CreateObject("Room").Add<Room>();
    MyEventManager::StartListening("SelectedItemClicked",
                                   Listen(room, &Room::OnSelectedItemClicked));
    MyEventManager::StartListening("ItemTextDone", Listen(room, &Room::OnItemTextDone));

    flow = &t.app.CreateObject("Level").Add<Flowchart>();
    // The 10 s wait keeps the block running long enough for IsExecuting to catch it; a block
    // without it could be over before the check.
    flow->SetStory(
        ParseStory("var ItemSelected = \"\"\n== ItemText\nwait 10s\n", "room", "room.story").story);
    icon = &t.app.CreateObject("Icon").Add<UIImage>();
    bar = &t.app.CreateObject("ItemUI").Add<ItemUIController>();
    bar->ItemIcon = icon;
    bar->mainflow = flow;
    bar->Sprite_Key = "items/key";
    bar->Sprite_Plate = "items/plate";
    bar->Sprite_Necklace = "items/necklace";
    closeUp.emplace("ItemCloseUp", *ParseYaml("name: ItemCloseUp\nSprite: {}\n", "test", nullptr));
    // The bar gets a bare pointer to the template, so the fixture holds the template itself in
    // closeUp.
    bar->ItemCloseUpOrigin.t = &*closeUp;
    t.Frames(1);
  }
  ~ItemBarTest() override { log::SetEcho(true); }
  void Hold(ItemIdType id) { GameController::instance().Itemlist_Add(MyItem(id, true, false)); }

  test::TestApp t;
  Room* room = nullptr;
  Flowchart* flow = nullptr;
  UIImage* icon = nullptr;
  ItemUIController* bar = nullptr;
  std::optional<Template> closeUp;
};

TEST_F(ItemBarTest, TheIconFollowsTheInventory) {
  EXPECT_EQ(ItemUIController::instance(), bar);
  EXPECT_TRUE(bar->IsHaveNoItem());
  EXPECT_EQ(bar->GetSelectedItemSprite(), "");
  EXPECT_EQ(bar->GetSelectedItemName(), "");

  Hold(Key);
  Hold(Plate);
  EXPECT_EQ(icon->sprite, "items/plate");  // the newest shows
  EXPECT_TRUE(icon->enabled());
  // Two items are held and the Plate shows, so a single step has to land on the Key.
  bar->NextItem_Right();
  EXPECT_EQ(icon->sprite, "items/key");
  EXPECT_EQ(bar->GetSelectedItemName(), "Key");

  GameController::instance().Itemlist_Lost(Key);  // the one in hand is used: on to the Plate
  EXPECT_EQ(icon->sprite, "items/plate");
  GameController::instance().Itemlist_Lost(Plate);
  EXPECT_TRUE(bar->IsHaveNoItem());
  EXPECT_EQ(icon->sprite, "");
  EXPECT_FALSE(icon->enabled());  // no picture, no plain square in its place

  bar->ItemClicked();  // nothing held: the room hears nothing
  EXPECT_TRUE(room->heard.empty());
  Hold(Necklace);
  bar->ItemClicked();
  EXPECT_EQ(room->heard, std::vector<std::string>{"SelectedItemClicked"});
}

TEST_F(ItemBarTest, TheCloseUpShowsTheItemThenTellsAboutIt) {
  Hold(Key);
  bar->OnItemCloseUpStart();
  Object* shown = bar->ItemCloseUpObj.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(GetColor(*shown).a, 0);  // clear at first
  t.Frames(1);
  EXPECT_EQ(shown->Get<Sprite>()->sprite, "items/key");
  // One frame and 0.25 s in, the fade is complete but the story has not begun; 0.1 s later it has.
  // The text therefore waits for the picture.
  t.Seconds(0.25);
  EXPECT_FLOAT_EQ(GetColor(*shown).a, 1);  // faded in
  EXPECT_FALSE(flow->IsExecuting("ItemText"));
  t.Seconds(0.1);
  EXPECT_TRUE(flow->IsExecuting("ItemText"));
  EXPECT_EQ(flow->GetStringVariable("ItemSelected"), "Key");

  // The event is out before this call returns, ahead of the fade. The object lives on while it
  // fades, so shown can still be read at 0.25 s but not after the next step.
  bar->OnItemCloseUpEnd();
  EXPECT_EQ(room->heard, std::vector<std::string>{"ItemTextDone"});
  t.Seconds(0.25);
  EXPECT_FLOAT_EQ(GetColor(*shown).a, 0);
  EXPECT_TRUE(bar->ItemCloseUpObj);
  t.Seconds(0.1);
  EXPECT_FALSE(bar->ItemCloseUpObj);  // gone after 0.3 s
}

TEST(ItemBar, ASceneWithoutOneGetsABareBar) {
  test::TestApp t;
  ItemUIController* bar = ItemUIController::instance();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->object().name(), "ItemUIController");
  EXPECT_EQ(ItemUIController::instance(), bar);
  GameController::instance().Itemlist_Add(MyItem(Key, true));
  bar->OnAddNewItem();  // no icon to show it on, and no harm
  EXPECT_EQ(GameController::instance().ItemSelected_Id, 0);
}

}  // namespace
}  // namespace sg
