// Turns taps into the say dialog's advance. It sits on the dialog's object; the view calls Tap
// for a tap on the dialog. Level code may ignore taps for a while and still move the dialog on
// itself with MarkTapped, as when every move on a board advances the talk above it.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class SayDialog;

enum class ClickMode {
  TapDialog = 0,  // a tap on the dialog advances it
  NoTap = 1,      // taps are ignored
};

class DialogInput : public Component {
 public:
  ClickMode Mode = ClickMode::TapDialog;
  // A second tap sooner than this after the last one is taken for the same tap (real seconds).
  float RepeatClickDelay = 0.2f;

  static void Describe(Schema<DialogInput>& s);

  void SetClickMode(ClickMode mode) { Mode = mode; }
  ClickMode clickMode() const { return Mode; }

  // A tap on the dialog. Ignored while the input is disabled, in NoTap, or too soon after the
  // last tap. Returns whether it counted.
  bool Tap();
  // Counts as a tap on the dialog whatever the click mode and however soon after the last one.
  // Only a disabled input ignores it.
  bool MarkTapped();

 private:
  SayDialog* Dialog() const;
  double lastTap_ = -1e9;
};

}  // namespace sg
