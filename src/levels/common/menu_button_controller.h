// Gives a level hold of the first answer button of the menu dialog, to move it, scale it or
// make it stop answering touches while it stays in sight. The position is the button's middle
// in reference pixels from the dialog's middle; it holds until the dialog next stacks its
// answers (a new menu while the layout is on, or the layout switched back on).
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class MenuDialogView;

class MenuButtonController : public Component {
 public:
  Ref<Object> parentCanvas, ButtonGroup, layoutgroup;  // set in the scene; nothing uses them
  Ref<Object> Button1;
  glm::vec3 originPos{0};  // where the button stood when first found

  static void Describe(Schema<MenuButtonController>& s);
  // The scene's controller, or null after logging that the scene needs one.
  static MenuButtonController* instance();

  void SetEnableMenu(bool state);
  void SetMenuPosition(glm::vec3 position);
  void SetMenuScale(glm::vec3 scale);
  glm::vec3 GetMenuPosition() const;
  void SetMenuLayoutGroupEnable(bool state);

 private:
  MenuDialogView* view() const;  // the dialog the button belongs to
};

}  // namespace sg
