/*
 * Finds the active controller once, keeps it in a shared reference and lets callers change the
 * first answer button through it. Interactivity and position go both to the button and to the
 * dialog found above it in the object tree, while scale touches only the button and the layout
 * switch only the dialog. With no button set the setters do nothing, as the dialog is itself
 * reached through the button.
 */
#include "levels/common/menu_button_controller.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/dialog_views.h"
#include "engine/ui/ui_button.h"

namespace sg {
namespace {
Ref<MenuButtonController>& Held() {
  static Ref<MenuButtonController> held;
  return held;
}
}  // namespace

void MenuButtonController::Describe(Schema<MenuButtonController>& s) {
  using M = MenuButtonController;
  s.Field("parentCanvas", &M::parentCanvas);
  s.Field("ButtonGroup", &M::ButtonGroup);
  s.Field("layoutgroup", &M::layoutgroup);
  s.Field("Button1", &M::Button1);
  s.Operation("SetEnableMenu", &M::SetEnableMenu);
  s.Operation("SetMenuPosition", &M::SetMenuPosition);
  s.Operation("SetMenuScale", &M::SetMenuScale);
  s.Operation("SetMenuLayoutGroupEnable", &M::SetMenuLayoutGroupEnable);
}

MenuButtonController* MenuButtonController::instance() {
  auto& held = Held();
  // The scan below runs only while the held reference is empty, so originPos is taken when a
  // controller is found and not on each call.
  if (held) return held.get();
  auto& app = Application::Current();
  MenuButtonController* found = nullptr;
  for (Scene* scene : {&app.scene(), &app.persistent()})
    scene->ForEachObject([&](Object& o) {
      // The first match is kept, so a controller in the current scene wins over one in the
      // persistent scene.
      if (!found && !o.destroyed() && o.activeInHierarchy()) found = o.Get<MenuButtonController>();
    });
  if (!found) {
    log::Error(
        "需要在场景中的一个物体上挂载一个激活的 MenuButtonController 脚本 "
        "(one active menu-button controller is needed on an object of the scene)");
    return nullptr;
  }
  held = Ref<MenuButtonController>(found);
  if (Object* button = found->Button1.get()) found->originPos = button->transform().localPosition();
  return found;
}

MenuDialogView* MenuButtonController::view() const {
  // The walk starts at the button itself and climbs, so the nearest dialog wins.
  for (Object* o = Button1.get(); o; o = o->parent())
    if (auto* v = o->Get<MenuDialogView>()) return v;
  return nullptr;
}

void MenuButtonController::SetEnableMenu(bool state) {
  Object* button = Button1.get();
  if (!button) return;
  if (auto* b = button->Get<UIButton>()) b->SetInteractable(state);
  // The dialog sets its answers' switches with every menu: it is told to keep this one.
  if (MenuDialogView* v = view()) v->SwitchAnswer(*button, state);
}

void MenuButtonController::SetMenuPosition(glm::vec3 position) {
  Object* button = Button1.get();
  if (!button) return;
  button->transform().SetLocalPosition(position);
  // The dialog takes x and y only: (120, -40, 5) moves the transform on all three axes and hands
  // (120, -40) on.
  if (MenuDialogView* v = view()) v->PlaceAnswer(*button, glm::vec2(position));
}

void MenuButtonController::SetMenuLayoutGroupEnable(bool state) {
  if (MenuDialogView* v = view()) v->SetStacking(state);
}

void MenuButtonController::SetMenuScale(glm::vec3 scale) {
  if (Object* button = Button1.get()) button->transform().SetLocalScale(scale);
}

glm::vec3 MenuButtonController::GetMenuPosition() const {
  Object* button = Button1.get();
  // Zero is also the answer when no button is set, so a caller cannot tell that from a button at
  // the origin.
  return button ? button->transform().localPosition() : glm::vec3(0);
}

}  // namespace sg
