// One entry of the chapter-3 inventory: which item, and whether it is held now. Entries stay in
// the list once added, so the list also tells which items were ever held.
#pragma once

#include <string>

namespace sg {

// The numbers are what the rooms store; the names are also what the flowchart is told.
enum class ItemIdType {
  Plate = 0,
  ElectricPen = 1,
  PlanPaper = 2,
  DirtyCloth = 3,
  Key = 4,
  CleanClothes = 5,
  Necklace = 6,
  PassWordPaper = 7,
};

inline constexpr int kItemIdCount = 8;

// "Key" for ItemIdType::Key; empty for a number that names no item.
inline std::string ItemIdName(ItemIdType id) {
  static const char* const kNames[kItemIdCount] = {
      "Plate", "ElectricPen",  "PlanPaper", "DirtyCloth",
      "Key",   "CleanClothes", "Necklace",  "PassWordPaper",
  };
  int i = static_cast<int>(id);
  return i >= 0 && i < kItemIdCount ? kNames[i] : "";
}

struct MyItem {
  bool IsHave = false;
  ItemIdType ItemId = ItemIdType::Plate;

  MyItem() = default;
  // The third argument is taken and dropped: an entry is never "never had".
  MyItem(ItemIdType id, bool state, bool /*neverHave*/ = false) : IsHave(state), ItemId(id) {}
};

}  // namespace sg
