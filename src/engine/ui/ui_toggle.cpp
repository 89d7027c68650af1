/*
 * Switches a toggle on and off and keeps a group to one that is on. Taps and the setters meet in
 * Apply, which changes the state and the look, has the group turn the others off through TurnedOn,
 * and only then notifies. A toggle is listed in its group while enabled, and the group finds the
 * active one by searching that list.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace sg {

void UIToggle::Describe(Schema<UIToggle>& s) {
  s.Field("isOn", &UIToggle::isOn);
  s.Field("interactable", &UIToggle::interactable);
  s.Field("group", &UIToggle::group);
  s.Field("graphic", &UIToggle::graphic);
  s.Field("targetGraphic", &UIToggle::targetGraphic);
  s.Field("onSprite", &UIToggle::onSprite);
  s.Field("offSprite", &UIToggle::offSprite);
  s.Field("onValueChanged", &UIToggle::onValueChanged);
  s.Operation("SetIsOn", &UIToggle::SetIsOn);
  s.Operation("SetIsOnWithoutNotify", &UIToggle::SetIsOnWithoutNotify);
  s.Operation("SetInteractable", &UIToggle::SetInteractable);
}

void UIToggle::Awake() {
  if (!targetGraphic) targetGraphic = object().Get<UIGraphic>();
  UpdateLook();
}

void UIToggle::OnEnable() {
  if (UIToggleGroup* g = group.get()) {
    g->Add(*this);
    // A toggle that arrives already on takes over from whichever was on before.
    if (isOn) g->TurnedOn(*this);
  }
}

void UIToggle::OnDisable() {
  if (UIToggleGroup* g = group.get()) g->Remove(*this);
}

void UIToggle::OnDestroy() { OnDisable(); }

void UIToggle::SetGroup(UIToggleGroup* g) {
  if (UIToggleGroup* old = group.get()) old->Remove(*this);
  group = g;
  // A disabled toggle only remembers the group; OnEnable joins it later.
  if (g && isActiveAndEnabled()) {
    g->Add(*this);
    if (isOn) g->TurnedOn(*this);
  }
}

bool UIToggle::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(object());
}

void UIToggle::SetIsOn(bool on) { Apply(on, true); }
void UIToggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void UIToggle::Apply(bool on, bool notify) {
  UIToggleGroup* g = group.get();
  if (!on && isOn && g && !g->allowSwitchOff && g->active() == this) return;  // one stays on
  if (on == isOn) return;
  isOn = on;
  UpdateLook();
  // TurnedOn runs the other toggles' handlers, and one of them may destroy this toggle, so the
  // reference is tested before its own event.
  Ref<Component> alive(this);
  if (on && g) g->TurnedOn(*this);
  if (notify && alive) onValueChanged.Invoke(object(), Value(on));
}

void UIToggle::OnPointerClick(const UIPointer&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void UIToggle::UpdateLook() {
  if (Object* o = graphic.get()) o->SetActive(isOn);
  if (auto* image = dynamic_cast<UIImage*>(targetGraphic.get())) {
    const std::string& s = isOn ? onSprite : offSprite;
    // An empty sprite name leaves the image as it is.
    if (!s.empty()) image->sprite = s;
  }
}

void UIToggleGroup::Describe(Schema<UIToggleGroup>& s) {
  s.Field("allowSwitchOff", &UIToggleGroup::allowSwitchOff);
  s.Operation("SetAllTogglesOff", &UIToggleGroup::SetAllTogglesOff);
}

UIToggle* UIToggleGroup::active() const {
  for (auto& t : toggles_)
    if (t && t->isOn) return t.get();
  return nullptr;
}

void UIToggleGroup::Add(UIToggle& t) {
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(&t);
}

void UIToggleGroup::Remove(UIToggle& t) {
  // References whose toggle is gone are dropped along the way.
  std::erase_if(toggles_, [&](auto& r) { return !r || r.get() == &t; });
}

void UIToggleGroup::TurnedOn(UIToggle& on) {
  // A copy, since a handler may add or remove toggles during the loop.
  auto list = toggles_;
  for (auto& r : list)
    if (UIToggle* t = r.get(); t && t != &on && t->isOn) {
      // Set directly, as Apply could refuse: with A on and listed before B, turning B on still
      // leaves A as active(), and the rule that one stays on would hold A.
      t->isOn = false;
      t->UpdateLook();
      // Told even when the other toggle was turned on without notifying; that silence covers only
      // the toggle itself.
      t->onValueChanged.Invoke(t->object(), Value(false));
    }
}

void UIToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Lifted for the loop, or Apply would keep the active toggle on; the group's own setting returns
  // afterwards.
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& r : list)
    if (UIToggle* t = r.get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

}  // namespace sg
