// One entry of the chapter-3 inventory: which item, and whether it is held now. Entries stay in
// the list once added, so the list also tells which items were ever held.
#pragma once

namespace sg {

enum class ItemIdType {
  None = 0,
};

struct MyItem {
  ItemIdType id = ItemIdType::None;
  bool IsHaveNow = false;
};

}  // namespace sg
