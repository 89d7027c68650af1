// The chapter-3 item bar: the icon of the selected item with arrows that cycle through the
// items held. Touching the icon asks the room for a close-up; the bar then shows the item large
// and has the room's flowchart tell about it. One bar per room scene, refreshed from the
// inventory, which outlives the rooms.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/my_item.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace sg {

class Flowchart;
class UIImage;

class ItemUIController : public Component {
 public:
  // The pictures of the items, by sprite name; empty draws none.
  std::string Sprite_Plate, Sprite_ElectricPen, Sprite_Key, Sprite_PlanPaper, Sprite_DirtyCloth,
      Sprite_CleanCloth, Sprite_Necklace, Sprite_PassWordPaper;
  Ref<UIImage> ItemIcon;
  TemplateRef ItemCloseUpOrigin;  // the close-up: an object with a Sprite
  Ref<Object> ItemCloseUpObj;     // the close-up while it is shown
  Ref<Flowchart> mainflow;

  static void Describe(Schema<ItemUIController>& s);
  // The bar of the running scene; a scene without one gets a bare one, on a new object.
  static ItemUIController* instance();

  void Awake() override;

  void OnAddNewItem();
  void UpdateUIContent();
  bool IsHaveNoItem() const;
  std::string GetSelectedItemSprite() const;  // empty for an empty list
  std::string GetSelectedItemName() const;    // "Key"; empty for an empty list
  const std::string& SpriteOf(ItemIdType id) const;

  void NextItem_Right();
  void NextItem_Left();
  void ItemClicked();
  void OnItemCloseUpStart();
  void OnItemCloseUpEnd();

  void MyColorFadeIn(Object* object, float time);
  void MyColorFadeOut(Object* object, float time);
  void SetNoColor(Object* object);
  void MyColorTo(Object* object, glm::vec4 colour, float time);

 private:
  Routine CloseUpHandle();
  Routine CloseUpEndHandle();
};

}  // namespace sg
