// A development aid a chapter-3 room may carry: in the development run (--editor) F1 to F7 put
// items into her hands, so any room puzzle can be tried without collecting its items first. In
// any other run the keys do nothing.
#pragma once

#include "core/my_item.h"
#include "engine/scene/component.h"

namespace sg {

class Chapter3TestScript : public Component {
 public:
  static void Describe(Schema<Chapter3TestScript>& s);

  Ref<Object> ItemUI;         // the item bar
  Ref<Object> ItemUIinScene;  // the bar as the scene names it

  void Start() override;
  void Update() override;
  void GetItem(ItemIdType id);
};

}  // namespace sg
