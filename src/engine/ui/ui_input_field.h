// A one-line text field. A tap gives it the typed text (the host's text input and IME arrive
// as `Input::typedText()`, deletions as `backspaces()`) until a tap elsewhere or Return. What
// the player types is shown as written, markup and all, with a blinking caret; a limit counts
// characters, not bytes.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class UIText;

class UIInputField : public Component, public UIPointerHandler {
 public:
  std::string text;
  int characterLimit = 0;  // 0 for none
  bool interactable = true;
  Ref<UIText> textComponent;
  Ref<Object> placeholder;  // shown while the field is empty
  UIEvent onValueChanged;   // with the text

  static void Describe(Schema<UIInputField>& s);
  void Awake() override { Show(); }
  void Update() override;
  void OnDisable() override;

  void SetText(std::string t);
  bool focused() const { return focused_; }
  void Focus();
  void Blur();

  void OnPointerDown(const UIPointer&) override;
  void OnOtherPressed() override { Blur(); }

 private:
  void Show();
  bool focused_ = false;
  double focusTime_ = 0;
  bool caretShown_ = false;
};

// Characters (code points) in a UTF-8 text, and the text without its last one.
size_t Utf8Length(std::string_view s);
void Utf8PopBack(std::string& s);
// At most `count` characters of it.
std::string Utf8Prefix(std::string_view s, size_t count);

}  // namespace sg
