// A slider from 0 to 1 along its rectangle: a press on the track jumps to that point, a drag
// follows the finger. The fill stretches from the left to the value; the knob stands on it.
#pragma once

#include "engine/ui/ui_event.h"
#include "engine/ui/ui_input_system.h"
#include "engine/ui/ui_rect.h"

namespace sg {

class UISlider : public Component, public UIPointerHandler {
 public:
  float value = 0;
  bool interactable = true;
  Ref<UIRect> fillRect;    // its right anchor follows the value
  Ref<UIRect> handleRect;  // its anchors stand at the value
  UIEvent onValueChanged;  // with the new value

  static void Describe(Schema<UISlider>& s);
  void Awake() override { UpdateVisuals(); }

  // Sets the value (clamped) and tells onValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  bool IsInteractable() const;

  void OnPointerDown(const UIPointer& p) override;
  void OnPointerDrag(const UIPointer& p) override;
  bool dragsItself() const override { return true; }

 private:
  void FollowPointer(glm::vec2 screen);
  void UpdateVisuals();
  bool dragging_ = false;
};

}  // namespace sg
