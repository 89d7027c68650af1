// A button: a press on its graphic, lifted over it, calls onClick. Its look follows its state
// by tint (normal, pressed, disabled colours on the target graphic) or by swapping the target
// image's sprite.
#pragma once

#include <string>

#include "engine/ui/ui_event.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class UIImage;

class UIButton : public Component, public UIPointerHandler {
 public:
  bool interactable = true;
  std::string transition = "tint";  // "tint", "sprite" or "none"
  Ref<UIGraphic> targetGraphic;     // by default the graphic on the button's object
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.85f, 0.85f, 0.85f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite, disabledSprite;
  // A key that clicks the button too, while it is shown and takes presses: the desktop's mouse is
  // one finger, and a press that must come while a finger holds something needs a second.
  std::string key;
  UIEvent onClick;

  static void Describe(Schema<UIButton>& s);
  void Awake() override;
  void Update() override;
  void LateUpdate() override { ApplyLook(); }
  void OnDisable() override;

  void SetInteractable(bool on);
  // Whether a press would count now: interactable, and no canvas group above forbids it.
  bool IsInteractable() const;
  void Click();  // as if tapped

  void OnPointerDown(const UIPointer&) override;
  void OnPointerUp(const UIPointer&) override;
  void OnPointerClick(const UIPointer&) override;
  bool held() const { return held_; }

 private:
  void ApplyLook();
  bool held_ = false;
};

}  // namespace sg
