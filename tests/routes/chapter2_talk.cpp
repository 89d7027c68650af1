/*
 * One reader of the say dialog serves both the wait for a level's closing line and the check that
 * it holds.
 */
#include "chapter2_talk.h"

#include "chapter1_play.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg {

std::string Saying(Driver& d) {
  Object* text = d.Find("SayDialog/Panel/Text");
  UIText* ui = text ? text->Get<UIText>() : nullptr;
  return ui && d.Visible("SayDialog/Panel") ? ui->text : "";
}

void ToTheLastLine(Driver& d, const std::string& what, const std::string& zh,
                   const std::string& en) {
  auto there = [&] {
    std::string said = Saying(d);
    // A substring is enough, but an empty one would match at once, even with the dialog hidden.
    return said.find(zh) != std::string::npos || said.find(en) != std::string::npos;
  };
  TalkUntil(d, what, 90s, there);
  // Gives a line that moves on by itself time to do so before the second look.
  d.Wait(2s);
  d.Expect(there(), "the last line still up: nothing goes on without a tap");
}

}  // namespace sg
