/*
 * Watches seven function keys in the editor run and turns a press into an item: the item goes into
 * the game controller's list, then the item UI controller is told to show it. The bar is looked up
 * when the first grant finds none set.
 */
#include "levels/chapter3/item_grants.h"

#include <utility>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "levels/common/item_ui_controller.h"

namespace sg {

void Chapter3TestScript::Describe(Schema<Chapter3TestScript>& s) {
  s.Field("ItemUI", &Chapter3TestScript::ItemUI);
  s.Field("ItemUIinScene", &Chapter3TestScript::ItemUIinScene);
}

void Chapter3TestScript::Start() {
  // The scene's own bar wins over whatever ItemUI was given.
  if (ItemUIinScene) ItemUI = ItemUIinScene;
}

void Chapter3TestScript::Update() {
  auto& app = Application::Current();
  if (!app.editor()) return;
  static const std::pair<const char*, ItemIdType> kGrants[] = {
      {"f1", ItemIdType::Key},           {"f2", ItemIdType::ElectricPen},
      {"f3", ItemIdType::Necklace},      {"f4", ItemIdType::DirtyCloth},
      {"f5", ItemIdType::PassWordPaper}, {"f6", ItemIdType::PlanPaper},
      {"f7", ItemIdType::Plate},
  };
  for (const auto& [key, item] : kGrants)
    if (app.input().GetKeyDown(key)) GetItem(item);
}

void Chapter3TestScript::GetItem(ItemIdType id) {
  if (!ItemUI) ItemUI = Ref<Object>(Application::Current().Find("ItemUI"));
  if (!ItemUI) return;  // no bar to show the item in
  auto& gc = GameController::instance();
  // The bar is switched on for the first item before the list and its display are updated.
  if (gc.IsFirstItem) ItemUI->SetActive(true);
  gc.Itemlist_Add(MyItem(id, true));
  ItemUIController::instance()->OnAddNewItem();
}

}  // namespace sg
