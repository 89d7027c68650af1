#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/test_app.h"

namespace sg {
namespace {

using enum ItemIdType;

// Stands in for the item bar: counts the refreshes it hears.
struct Bar : Component {
  int refreshes = 0;
};

class InventoryTest : public ::testing::Test {
 protected:
  InventoryTest() : game(GameController::instance()) {
    bar = &t.app.CreateObject("Bar").Add<Bar>();
    game.ListenInventory(*bar, [this] { ++bar->refreshes; });
  }
  // Entries as the rooms make them, then some used up.
  void Hold(std::initializer_list<ItemIdType> ids) {
    for (ItemIdType id : ids) game.Itemlist_Add(MyItem(id, true, false));
  }
  void Used(size_t index) { game.Itemlist[index].IsHave = false; }
  test::TestApp t;
  GameController& game;
  Bar* bar = nullptr;
};

TEST_F(InventoryTest, AnEntryArrivesSelectedAndTheBarHearsOfIt) {
  EXPECT_TRUE(game.IsFirstItem);
  Hold({Key});
  EXPECT_FALSE(game.IsFirstItem);
  Hold({Plate});
  Used(1);
  Hold({Necklace});
  EXPECT_EQ(game.ItemSelected_Id, 2);  // the newest, whatever lies before it
  EXPECT_EQ(bar->refreshes, 3);

  t.app.Destroy(bar->object());
  t.Frames(1);
  Hold({Plate});  // a listener gone with its scene hears nothing, and nothing breaks
  EXPECT_EQ(game.Itemlist.size(), 4u);
}

TEST_F(InventoryTest, TheSelectionSkipsUsedEntriesBothWays) {
  Hold({Key, Plate, Necklace});
  Used(1);
  game.SelectNextItem(true);
  EXPECT_EQ(game.ItemSelected_Id, 0);  // from the Necklace round to the Key
  game.SelectNextItem(true);
  EXPECT_EQ(game.ItemSelected_Id, 2);  // over the used Plate
  game.ItemSelected_Id = 0;
  game.SelectNextItem(false);
  EXPECT_EQ(game.ItemSelected_Id, 2);  // left from the Key, round the end

  Used(0);
  Used(2);
  game.ItemSelected_Id = 1;
  game.SelectNextItem(true);
  EXPECT_EQ(game.ItemSelected_Id, 0);  // nothing held: back to the start

  game.Itemlist.clear();
  game.ItemSelected_Id = 0;
  game.SelectNextItem(false);
  EXPECT_EQ(game.ItemSelected_Id, 0);
}

TEST_F(InventoryTest, UsingTheSelectedItemMovesOnButAnotherLeavesTheSelection) {
  Hold({Key, Plate, Necklace});
  game.ItemSelected_Id = 0;
  int before = bar->refreshes;
  game.Itemlist_Lost(Necklace);  // not the selected one
  EXPECT_EQ(game.ItemSelected_Id, 0);
  EXPECT_EQ(bar->refreshes, before);

  game.Itemlist_Lost(Key);
  EXPECT_EQ(game.ItemSelected_Id, 1);  // on to the Plate, to the right
  EXPECT_EQ(bar->refreshes, before + 1);
  EXPECT_FALSE(game.Itemlist_IsSelecting(Key));
  EXPECT_TRUE(game.Itemlist_IsSelecting(Plate));

  game.Itemlist_Lost(Key);  // already used: nothing moves
  EXPECT_EQ(game.ItemSelected_Id, 1);
  EXPECT_EQ(bar->refreshes, before + 1);
}

TEST_F(InventoryTest, HeldAndEverHeldAreToldApart) {
  EXPECT_FALSE(game.Itemlist_IsSelecting(Key));  // an empty list answers no to everything
  EXPECT_FALSE(game.Itemlist_IsHave(Key));
  EXPECT_FALSE(game.Itemlist_IsHaveOnce(Key));

  Hold({Key, Plate, Key});
  Used(0);
  EXPECT_TRUE(game.Itemlist_IsHave(Key));  // the second Key is still held
  game.Itemlist_Lost(Key);
  EXPECT_FALSE(game.Itemlist[0].IsHave || game.Itemlist[2].IsHave);  // both Keys go
  EXPECT_FALSE(game.Itemlist_IsHave(Key));
  EXPECT_TRUE(game.Itemlist_IsHaveOnce(Key));
  EXPECT_EQ(ItemIdName(Key), "Key");
  EXPECT_EQ(ItemIdName(PassWordPaper), "PassWordPaper");

  game.ItemSelected_Id = 7;  // a selection past the end is no selection
  EXPECT_FALSE(game.Itemlist_IsSelecting(Plate));

  game.InitLevel3Data();
  EXPECT_TRUE(game.Itemlist.empty());
  EXPECT_TRUE(game.IsFirstItem);
  EXPECT_EQ(game.ItemSelected_Id, 0);
}

}  // namespace
}  // namespace sg
