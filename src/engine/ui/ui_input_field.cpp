/*
 * Edits UTF-8 text from the frame's typed input while focused, and shows it with a caret. Focus
 * and Blur keep focused_ in step with the focus held by UIInputSystem, and Update applies
 * deletions, typed text and the limit. Show writes `text` to the text component, so a change to
 * the text or the focus has to be followed by it.
 */
#include "engine/ui/ui_input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {
constexpr double kBlink = 0.5;  // seconds the caret shows, then hides
// Bytes of the form 10xxxxxx continue a UTF-8 character; any other byte starts one.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += !Continuation(c);
  return n;
}

void Utf8PopBack(std::string& s) {
  while (!s.empty() && Continuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}

std::string Utf8Prefix(std::string_view s, size_t count) {
  size_t n = 0, i = 0;
  for (; i < s.size(); ++i) {
    if (!Continuation(static_cast<unsigned char>(s[i]))) {
      // Stops at the start of the next character, so the last one kept is whole: two characters of
      // "né!" are three bytes.
      if (n == count) break;
      ++n;
    }
  }
  return std::string(s.substr(0, i));
}

void UIInputField::Describe(Schema<UIInputField>& s) {
  s.Field("text", &UIInputField::text);
  s.Field("characterLimit", &UIInputField::characterLimit);
  s.Field("interactable", &UIInputField::interactable);
  s.Field("textComponent", &UIInputField::textComponent);
  s.Field("placeholder", &UIInputField::placeholder);
  s.Field("onValueChanged", &UIInputField::onValueChanged);
  s.Operation("SetText", &UIInputField::SetText);
  s.Operation("Focus", &UIInputField::Focus);
  s.Operation("Blur", &UIInputField::Blur);
}

// Does not invoke onValueChanged; typing does, in Update.
void UIInputField::SetText(std::string t) {
  if (characterLimit > 0) t = Utf8Prefix(t, size_t(characterLimit));
  text = std::move(t);
  Show();
}

void UIInputField::Focus() {
  if (focused_ || !interactable || !CanvasGroup::AllowsInteraction(object())) return;
  focused_ = true;
  focusTime_ = Application::Current().clock().unscaledTime;
  Application::Current().Service<UIInputSystem>().Focus(this);
  Show();
}

void UIInputField::Blur() {
  if (!focused_) return;
  // Cleared before the system is told: its Focus(nullptr) can come back here through
  // OnOtherPressed, and must then return at once.
  focused_ = false;
  auto& system = Application::Current().Service<UIInputSystem>();
  if (system.focused() == this) system.Focus(nullptr);
  Show();
}

void UIInputField::OnDisable() { Blur(); }

void UIInputField::OnPointerDown(const UIPointer&) { Focus(); }

void UIInputField::Update() {
  if (!focused_) return;
  Application& app = Application::Current();
  const Input& input = app.input();
  std::string before = text;
  for (int i = 0; i < input.backspaces(); ++i) Utf8PopBack(text);
  std::string typed;
  for (char c : input.typedText())
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed += c;  // one line, no controls
  if (characterLimit > 0) {
    size_t have = Utf8Length(text);
    // With a limit of 10 and 8 characters present, 2 more fit. A text already over the limit is
    // not cut, it just takes no more.
    typed = have >= size_t(characterLimit) ? "" : Utf8Prefix(typed, characterLimit - have);
  }
  text += typed;
  // The caret's cycle lasts 1 second from the focus: at 0.7 it is hidden, at 1.2 shown again.
  bool caret = std::fmod(app.clock().unscaledTime - focusTime_, 2 * kBlink) < kBlink;
  if (text != before || caret != caretShown_) Show();
  if (text != before) onValueChanged.Invoke(object(), Value(text));
  if (input.GetKeyDown("return") || input.GetKeyDown("escape")) Blur();
}

void UIInputField::Show() {
  Application& app = Application::Current();
  caretShown_ = focused_ && std::fmod(app.clock().unscaledTime - focusTime_, 2 * kBlink) < kBlink;
  // Focus hides the placeholder even while the text is empty.
  if (Object* p = placeholder.get()) p->SetActive(text.empty() && !focused_);
  if (UIText* t = textComponent.get()) {
    t->richText = true;  // the caret is markup-free; the player's text is escaped
    t->SetText(EscapeMarkup(text) + (caretShown_ ? "|" : ""));
  }
}

}  // namespace sg
