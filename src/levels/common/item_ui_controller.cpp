/*
 * Keeps the item icon in step with the inventory and runs the close-up of the selected item. The
 * selection lives in GameController as an index into its item list; the arrows and new items
 * change it there, and UpdateUIContent then redraws the icon from it. A click on the icon only
 * raises an event. The close-up is opened and closed by two separate routines that share
 * ItemCloseUpObj, the first ending by starting the flowchart's text, the second announcing that
 * the text is done.
 */
#include "levels/common/item_ui_controller.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_image.h"
#include "levels/common/colour_fade.h"

namespace sg {
namespace {
Ref<ItemUIController>& Held() {
  static Ref<ItemUIController> held;
  return held;
}

// Null when the index points outside the list, which covers an empty list and an index of -1. It
// does not look at IsHave, so callers that care whether anything is held ask IsHaveNoItem as well.
const MyItem* Selected() {
  auto& game = GameController::instance();
  int i = game.ItemSelected_Id;
  if (i < 0 || size_t(i) >= game.Itemlist.size()) return nullptr;
  return &game.Itemlist[size_t(i)];
}

}  // namespace

void ItemUIController::Describe(Schema<ItemUIController>& s) {
  using C = ItemUIController;
  s.Field("Sprite_Plate", &C::Sprite_Plate, NamesASprite);
  s.Field("Sprite_ElectricPen", &C::Sprite_ElectricPen, NamesASprite);
  s.Field("Sprite_Key", &C::Sprite_Key, NamesASprite);
  s.Field("Sprite_PlanPaper", &C::Sprite_PlanPaper, NamesASprite);
  s.Field("Sprite_DirtyCloth", &C::Sprite_DirtyCloth, NamesASprite);
  s.Field("Sprite_CleanCloth", &C::Sprite_CleanCloth, NamesASprite);
  s.Field("Sprite_Necklace", &C::Sprite_Necklace, NamesASprite);
  s.Field("Sprite_PassWordPaper", &C::Sprite_PassWordPaper, NamesASprite);
  s.Field("ItemIcon", &C::ItemIcon);
  s.Field("ItemCloseUpOrigin", &C::ItemCloseUpOrigin);
  s.Field("mainflow", &C::mainflow);
  s.Operation("OnAddNewItem", &C::OnAddNewItem);
  s.Operation("UpdateUIContent", &C::UpdateUIContent);
  s.Operation("NextItem_Right", &C::NextItem_Right);
  s.Operation("NextItem_Left", &C::NextItem_Left);
  s.Operation("ItemClicked", &C::ItemClicked);
  s.Operation("OnItemCloseUpStart", &C::OnItemCloseUpStart);
  s.Operation("OnItemCloseUpEnd", &C::OnItemCloseUpEnd);
  s.Operation("MyColorFadeIn", &C::MyColorFadeIn);
  s.Operation("MyColorFadeOut", &C::MyColorFadeOut);
  s.Operation("SetNoColor", &C::SetNoColor);
  s.Operation("MyColorTo", &C::MyColorTo);
  // The block CloseUpHandle executes; the two names have to agree.
  s.RunsBlocks({"ItemText"});
}

ItemUIController* ItemUIController::instance() {
  auto& held = Held();
  if (held) return held.get();
  auto& app = Application::Current();
  ItemUIController* found = nullptr;
  app.scene().ForEachObject([&](Object& o) {
    // The first live bar met in the walk wins, and later ones are ignored.
    if (!found && !o.destroyed()) found = o.Get<ItemUIController>();
  });
  if (!found) found = &app.CreateObject("ItemUIController").Add<ItemUIController>();
  held = Ref<ItemUIController>(found);
  return found;
}

void ItemUIController::Awake() {
  GameController::instance().ListenInventory(*this, [this] { UpdateUIContent(); });
}

void ItemUIController::OnAddNewItem() {
  auto& game = GameController::instance();
  // Takes the last entry as the new one, so the item must already be in the list: with three
  // entries the selection becomes 2, with none -1, which draws no icon.
  game.ItemSelected_Id = int(game.Itemlist.size()) - 1;
  UpdateUIContent();
}

void ItemUIController::UpdateUIContent() {
  UIImage* icon = ItemIcon.get();
  if (!icon) return;
  // Empty in three cases: nothing is held, the index is out of range, or the item has no picture
  // name. All three end with the icon switched off.
  std::string sprite = IsHaveNoItem() ? "" : GetSelectedItemSprite();
  icon->SetSprite(sprite);
  // An image without a sprite would draw a plain square: without a picture the icon is away.
  icon->SetEnabled(!sprite.empty());
}

bool ItemUIController::IsHaveNoItem() const {
  // Entries can stay in the list with IsHave off, so a list that is not empty does not yet mean
  // that something is held.
  for (const MyItem& item : GameController::instance().Itemlist)
    if (item.IsHave) return false;
  return true;
}

const std::string& ItemUIController::SpriteOf(ItemIdType id) const {
  // The function returns a reference, so the fallback has to outlive the call. An id without a
  // case below ends here too.
  static const std::string kNone;
  switch (id) {
    case ItemIdType::Plate:
      return Sprite_Plate;
    case ItemIdType::ElectricPen:
      return Sprite_ElectricPen;
    case ItemIdType::PlanPaper:
      return Sprite_PlanPaper;
    case ItemIdType::DirtyCloth:
      return Sprite_DirtyCloth;
    case ItemIdType::Key:
      return Sprite_Key;
    case ItemIdType::CleanClothes:
      return Sprite_CleanCloth;
    case ItemIdType::Necklace:
      return Sprite_Necklace;
    case ItemIdType::PassWordPaper:
      return Sprite_PassWordPaper;
  }
  return kNone;
}

std::string ItemUIController::GetSelectedItemSprite() const {
  const MyItem* item = Selected();
  return item ? SpriteOf(item->ItemId) : "";
}

std::string ItemUIController::GetSelectedItemName() const {
  const MyItem* item = Selected();
  return item ? ItemIdName(item->ItemId) : "";
}

void ItemUIController::NextItem_Right() {
  GameController::instance().SelectNextItem(true);
  UpdateUIContent();
}

void ItemUIController::NextItem_Left() {
  GameController::instance().SelectNextItem(false);
  UpdateUIContent();
}

void ItemUIController::ItemClicked() {
  if (!IsHaveNoItem()) MyEventManager::TriggerEvent("SelectedItemClicked");
}

void ItemUIController::OnItemCloseUpStart() { StartRoutine(CloseUpHandle()); }
void ItemUIController::OnItemCloseUpEnd() { StartRoutine(CloseUpEndHandle()); }

Routine ItemUIController::CloseUpHandle() {
  if (!ItemCloseUpOrigin) {
    log::Error("ItemUIController: no ItemCloseUpOrigin to show the item with");
    co_return;
  }
  Object* closeUp = Instantiate(*ItemCloseUpOrigin.t);
  ItemCloseUpObj = closeUp;
  if (!closeUp) co_return;
  // Made transparent before the first wait, so the copy is not seen at full opacity before its
  // picture is set and the fade begins.
  SetNoColor(closeUp);
  co_await EndOfFrame();
  // The copy may have gone during the frame's wait, so the reference is tested again before use.
  if (!ItemCloseUpObj) co_return;
  if (auto* sprite = ItemCloseUpObj->GetInChildren<Sprite>(true))
    sprite->SetSprite(GetSelectedItemSprite());
  MyColorFadeIn(ItemCloseUpObj.get(), 0.2f);
  // Slightly longer than the 0.2 s fade, so the text starts once the picture is fully shown.
  co_await Wait(0.3s);
  if (!mainflow) {
    log::Error("ItemUIController: no flowchart to tell about the item");
    co_return;
  }
  // Set before the block runs, so that the block can already read which item it is about.
  mainflow->SetStringVariable("ItemSelected", GetSelectedItemName());
  mainflow->ExecuteBlock("ItemText");
}

Routine ItemUIController::CloseUpEndHandle() {
  MyColorFadeOut(ItemCloseUpObj.get(), 0.2f);
  // Raised as the fade starts, not when it ends: listeners run while the close-up is still on
  // screen, about 0.3 s before it is destroyed.
  MyEventManager::TriggerEvent("ItemTextDone");
  co_await Wait(0.3s);
  if (Object* closeUp = ItemCloseUpObj.get()) Destroy(closeUp);
}

void ItemUIController::MyColorFadeIn(Object* object, float time) { FadeInColour(object, time); }
void ItemUIController::MyColorFadeOut(Object* object, float time) { FadeOutColour(object, time); }
void ItemUIController::SetNoColor(Object* object) { ClearColour(object); }

void ItemUIController::MyColorTo(Object* object, glm::vec4 colour, float time) {
  FadeColour(object, colour, time);
}

}  // namespace sg
