/*
 * Turns presses into onClick and keeps the target graphic's look in step with the button's state.
 * The pointer's click, the key and the Click operation all end in Click(), which checks
 * IsInteractable at that moment. ApplyLook works the look out afresh from transition, held_ and
 * IsInteractable; LateUpdate runs it too, so a change in a canvas group above shows without anyone
 * telling the button.
 */
#include "engine/ui/ui_button.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace sg {

void UIButton::Describe(Schema<UIButton>& s) {
  s.Field("interactable", &UIButton::interactable);
  s.Field("transition", &UIButton::transition);
  s.Field("targetGraphic", &UIButton::targetGraphic);
  s.Field("normalColor", &UIButton::normalColor);
  s.Field("pressedColor", &UIButton::pressedColor);
  s.Field("disabledColor", &UIButton::disabledColor);
  s.Field("pressedSprite", &UIButton::pressedSprite);
  s.Field("disabledSprite", &UIButton::disabledSprite);
  s.Field("key", &UIButton::key);
  s.Field("onClick", &UIButton::onClick);
  s.Operation("SetInteractable", &UIButton::SetInteractable);
  s.Operation("Click", &UIButton::Click);
}

void UIButton::Awake() {
  if (!targetGraphic) targetGraphic = object().Get<UIGraphic>();
  if (transition != "tint" && transition != "sprite" && transition != "none")
    log::Error(object().Path() + ": a button's transition is tint, sprite or none, not \"" +
               transition + "\"");
  ApplyLook();
}

void UIButton::OnDisable() {
  // A switched-off button gets no OnPointerUp from the input system, so the press must be
  // forgotten here or the button would come back looking pressed.
  held_ = false;
  ApplyLook();
}

void UIButton::SetInteractable(bool on) {
  interactable = on;
  if (!on) held_ = false;
  ApplyLook();
}

bool UIButton::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(object());
}

void UIButton::Update() {
  if (!key.empty() && Application::Current().input().GetKeyDown(key)) Click();
}

void UIButton::Click() {
  if (IsInteractable()) onClick.Invoke(object());
}

void UIButton::OnPointerDown(const UIPointer&) {
  // A press that lands while the button is disabled is not held, even if the button is enabled
  // before the lift.
  held_ = IsInteractable();
  ApplyLook();
}

void UIButton::OnPointerUp(const UIPointer&) {
  held_ = false;
  ApplyLook();
}

void UIButton::OnPointerClick(const UIPointer&) { Click(); }

void UIButton::ApplyLook() {
  UIGraphic* g = targetGraphic.get();
  if (!g) return;
  bool disabled = !IsInteractable();
  if (transition == "tint") {
    // Disabled wins over held.
    g->stateTint = disabled ? disabledColor : held_ ? pressedColor : normalColor;
  } else if (transition == "sprite") {
    if (auto* image = dynamic_cast<UIImage*>(g))
      image->overrideSprite = disabled ? disabledSprite : held_ ? pressedSprite : "";
    // Without a picture of its own, a disabled button fades by its colour.
    g->stateTint = disabled && disabledSprite.empty() ? disabledColor : Color();
  }
}

}  // namespace sg
