// A thing in the picture that does something when touched: a collider on the object takes the
// touch, and the call is bound in content like a button's.
//   BoxCollider2D: {size: [1.6, 1.1]}
//   WorldButton: {onClick: [Level, OnHidenObjClicked]}
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace sg {

class WorldButton : public Component {
 public:
  static void Describe(Schema<WorldButton>& s);
  void OnMouseUpAsButton() override { onClick.Invoke(object()); }
  UIEvent onClick;
};

}  // namespace sg
