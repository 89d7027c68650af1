// The say dialog: who speaks, in which colour, and the line as far as the writer has typed it.
// Its look is someone else's: a view reads what it shows here and forwards taps to the
// DialogInput beside it. A tap while the line types completes it; a tap after it advances.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/story/writer.h"

namespace sg {

struct SayLine {
  std::string speaker;  // the name shown; empty for a voice without one
  glm::vec4 colour{1};
  std::string text;
};

class SayDialog : public Component {
 public:
  float TypingSpeed = 30;  // characters per second; 0 shows whole lines

  static void Describe(Schema<SayDialog>& s);
  void Awake() override;
  void Update() override;

  // Shows the line and starts typing it; returns its ticket. A new line replaces an old one,
  // whose ticket then counts as finished.
  int Say(SayLine line);
  // The line is over: tapped past, replaced, or the dialog cleared.
  bool Finished(int ticket) const { return ticket != ticket_ || !waiting_; }
  int ticket() const { return ticket_; }

  // What a tap does: completes a typing line, or ends a typed one.
  void Advance();
  // Takes the line away and hides the dialog.
  void Clear();

  // ---- Read by the view
  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  const std::string& speaker() const { return line_.speaker; }
  const glm::vec4& colour() const { return line_.colour; }
  std::string_view visibleText() const { return writer_.visibleText(); }
  const std::string& text() const { return line_.text; }
  // The mark that asks for a tap: the line is typed and waits.
  bool continueMarkShown() const { return visible_ && waiting_ && !writer_.typing(); }

  Writer& writer() { return writer_; }
  const Writer& writer() const { return writer_; }

 private:
  Writer writer_;
  SayLine line_;
  int ticket_ = 0;
  bool waiting_ = false;
  bool visible_ = false;
};

}  // namespace sg
