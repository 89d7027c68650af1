// The development keys that put chapter-3 items into her hands.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_controller.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "levels/chapter3/item_grants.h"

namespace sg {
namespace {

// GameController outlives each test, so the constructor empties its item list and resets
// IsFirstItem; otherwise items granted in one test would show up in the next.
class ItemGrantsTest : public ::testing::Test {
 protected:
  ItemGrantsTest() {
    log::SetEcho(false);
    auto& gc = GameController::instance();
    gc.Itemlist.clear();
    gc.IsFirstItem = true;
    bar = &t.app.CreateObject("ItemUI");
    bar->SetActive(false);  // no item yet
    grants = &t.app.CreateObject("Grants").Add<Chapter3TestScript>();
    t.Frames(1);
  }
  ~ItemGrantsTest() override { log::SetEcho(true); }

  // The key is down for exactly one frame and then released, so pressing the same key again counts
  // as a new press.
  void Press(const char* key) {
    t.input.KeyDown(key);
    t.app.Frame(1.0 / 60);
    t.input.KeyUp(key);
    t.input.BeginFrame();
  }
  // Keeps the list's order and its duplicates, which the comparison below relies on.
  static std::vector<ItemIdType> Held() {
    std::vector<ItemIdType> ids;
    for (const MyItem& item : GameController::instance().Itemlist)
      if (item.IsHave) ids.push_back(item.ItemId);
    return ids;
  }

  test::TestApp t;
  Object* bar;
  Chapter3TestScript* grants;
};

TEST_F(ItemGrantsTest, OutsideTheDevelopmentRunTheKeysDoNothing) {
  for (const char* key : {"f1", "f2", "f3", "f4", "f5", "f6", "f7"}) Press(key);
  EXPECT_TRUE(Held().empty());
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(ItemGrantsTest, InTheDevelopmentRunEachKeyAddsItsItemAndShowsTheBar) {
  t.app.SetEditor(true);
  // F1 comes twice on purpose: a second Key is added as an eighth entry.
  for (const char* key : {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f1"}) Press(key);
  EXPECT_EQ(Held(),
            (std::vector<ItemIdType>{ItemIdType::Key, ItemIdType::ElectricPen, ItemIdType::Necklace,
                                     ItemIdType::DirtyCloth, ItemIdType::PassWordPaper,
                                     ItemIdType::PlanPaper, ItemIdType::Plate, ItemIdType::Key}));
  EXPECT_TRUE(bar->activeSelf());
  // This is a position counted from 0, so the eighth entry is 7.
  EXPECT_EQ(GameController::instance().ItemSelected_Id, 7);  // the newest
}

TEST_F(ItemGrantsTest, WithoutAnItemBarNothingIsAdded) {
  // With the development run on, the absent bar is the only thing left to stop the key.
  t.app.SetEditor(true);
  t.app.Destroy(*bar);
  t.Frames(1);
  Press("f2");
  EXPECT_TRUE(Held().empty());
}

}  // namespace
}  // namespace sg
