#include "engine/story/say_dialog.h"

#include "engine/scene/application.h"

namespace sg {

void SayDialog::Describe(Schema<SayDialog>& s) {
  s.Field("TypingSpeed", &SayDialog::TypingSpeed);
  s.Operation("Advance", &SayDialog::Advance);
  s.Operation("Clear", &SayDialog::Clear);
}

void SayDialog::Awake() { writer_.speed = TypingSpeed; }

// Game time: a level that stops time for its options stops the typing with it.
void SayDialog::Update() { writer_.Update(app().clock().deltaTime); }

int SayDialog::Say(SayLine line) {
  line_ = std::move(line);
  writer_.speed = TypingSpeed;
  writer_.Start(line_.text);
  waiting_ = true;
  visible_ = true;
  return ++ticket_;
}

void SayDialog::Advance() {
  if (!waiting_) return;
  if (writer_.typing())
    writer_.Complete();
  else
    waiting_ = false;
}

void SayDialog::Clear() {
  waiting_ = false;
  visible_ = false;
  line_ = {};
  writer_.Clear();
}

}  // namespace sg
