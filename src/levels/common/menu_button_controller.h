// Gives a level hold of the first answer button of the menu dialog, to move it, scale it or
// make it stop answering touches while it stays in sight.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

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
  void SetMenuLayoutGroupEnable(bool /*state*/) {}
};

}  // namespace sg
