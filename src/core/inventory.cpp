// The chapter-3 inventory: entries in pick-up order, never removed, and a selection that skips
// the ones used up.
#include "core/game_controller.h"

namespace sg {

void GameController::Itemlist_Add(const MyItem& item) {
  IsFirstItem = false;
  Itemlist.push_back(item);
  ItemSelected_Id = int(Itemlist.size()) - 1;  // the newest, whether or not older ones are held
  RaiseInventoryChanged();
}

void GameController::Itemlist_Lost(ItemIdType id) {
  bool selectedWasIt = Itemlist_IsSelecting(id);
  for (MyItem& item : Itemlist)
    if (item.ItemId == id) item.IsHave = false;
  if (!selectedWasIt) return;
  SelectNextItem(true);
  RaiseInventoryChanged();
}

bool GameController::Itemlist_IsSelecting(ItemIdType id) const {
  if (ItemSelected_Id < 0 || size_t(ItemSelected_Id) >= Itemlist.size()) return false;
  const MyItem& selected = Itemlist[size_t(ItemSelected_Id)];
  return selected.ItemId == id && selected.IsHave;
}

bool GameController::Itemlist_IsHave(ItemIdType id) const {
  for (const MyItem& item : Itemlist)
    if (item.ItemId == id && item.IsHave) return true;
  return false;
}

bool GameController::Itemlist_IsHaveOnce(ItemIdType id) const {
  for (const MyItem& item : Itemlist)
    if (item.ItemId == id) return true;
  return false;
}

void GameController::SelectNextItem(bool IsRight) {
  int n = int(Itemlist.size());
  if (n == 0) return;
  // One step more than the list is long, so that a lone held entry is found again.
  for (int step = 0; step <= n; ++step) {
    ItemSelected_Id = ((ItemSelected_Id + (IsRight ? 1 : n - 1)) % n + n) % n;
    if (Itemlist[size_t(ItemSelected_Id)].IsHave) return;
  }
  ItemSelected_Id = 0;
}

void GameController::ListenInventory(Component& owner, std::function<void()> refresh) {
  inventoryListeners_.emplace_back(Ref<Component>(owner), std::move(refresh));
}

void GameController::RaiseInventoryChanged() {
  std::erase_if(inventoryListeners_, [](auto& l) { return !l.first; });
  auto listeners = inventoryListeners_;  // a listener may listen anew
  for (auto& [owner, refresh] : listeners)
    if (owner) refresh();
}

}  // namespace sg
