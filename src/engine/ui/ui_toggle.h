// A switch: a tap flips isOn and tells onValueChanged. In a toggle group one is on at a time;
// tapping the one that is on leaves it on unless the group allows none. Its look: a graphic
// shown while on, and/or the target image's sprite swapped between off and on.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_event.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class UIToggleGroup;

class UIToggle : public Component, public UIPointerHandler {
 public:
  bool isOn = false;
  bool interactable = true;
  Ref<UIToggleGroup> group;
  Ref<Object> graphic;              // shown only while on (a check mark)
  Ref<UIGraphic> targetGraphic;     // by default the graphic on the toggle's object
  std::string onSprite, offSprite;  // for an image target
  UIEvent onValueChanged;           // with the new state

  static void Describe(Schema<UIToggle>& s);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetInteractable(bool on) { interactable = on; }
  bool IsInteractable() const;
  void SetGroup(UIToggleGroup* g);

  void OnPointerClick(const UIPointer&) override;

 private:
  friend class UIToggleGroup;
  void Apply(bool on, bool notify);
  void UpdateLook();
};

class UIToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  static void Describe(Schema<UIToggleGroup>& s);
  const std::vector<Ref<UIToggle>>& toggles() const { return toggles_; }
  UIToggle* active() const;  // the one on, or null
  void SetAllTogglesOff();

 private:
  friend class UIToggle;
  void Add(UIToggle& t);
  void Remove(UIToggle& t);
  void TurnedOn(UIToggle& t);  // every other goes off
  std::vector<Ref<UIToggle>> toggles_;
};

}  // namespace sg
