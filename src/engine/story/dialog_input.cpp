/*
 * Tap and MarkTapped both end in the Advance of the SayDialog on the same object, but only Tap
 * looks at the mode and at lastTap_, so a MarkTapped neither waits for the delay nor restarts it.
 */
#include "engine/story/dialog_input.h"

#include "engine/scene/application.h"
#include "engine/story/say_dialog.h"

namespace sg {

void DialogInput::Describe(Schema<DialogInput>& s) {
  s.Field("Mode", &DialogInput::Mode);
  s.Field("RepeatClickDelay", &DialogInput::RepeatClickDelay);
  s.Operation("Tap", &DialogInput::Tap);
  s.Operation("MarkTapped", &DialogInput::MarkTapped);
}

SayDialog* DialogInput::Dialog() const { return object().Get<SayDialog>(); }

bool DialogInput::Tap() {
  if (!enabled() || Mode == ClickMode::NoTap) return false;
  double now = app().clock().unscaledTime;
  // Measured from the last tap that passed this test: after one at 10.0, a tap at 10.15 is dropped
  // and one at 10.25 counts, since a dropped tap does not move lastTap_.
  if (now - lastTap_ < RepeatClickDelay) return false;
  lastTap_ = now;
  SayDialog* dialog = Dialog();
  if (!dialog) return false;
  dialog->Advance();
  return true;
}

bool DialogInput::MarkTapped() {
  if (!enabled()) return false;
  SayDialog* dialog = Dialog();
  if (!dialog) return false;
  dialog->Advance();
  return true;
}

}  // namespace sg
