#include "chapter2_steps.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg {

std::string Saying(Driver& d) {
  Object* text = d.Find("SayDialog/Panel/Text");
  UIText* ui = text ? text->Get<UIText>() : nullptr;
  return ui && d.Visible("SayDialog/Panel") ? ui->text : "";
}

void TalkUntilTheLine(Driver& d, const std::string& what, const std::string& zh,
                      const std::string& en, Seconds limit) {
  auto there = [&] {
    std::string said = Saying(d);
    return said.find(zh) != std::string::npos || said.find(en) != std::string::npos;
  };
  // A line still typing holds its untyped part in a clear colour. It is left to finish: a tap
  // that lands just as it does would take the line away before it is read.
  d.WaitUntil(what, limit, [&] {
    if (there()) return true;
    if (d.Visible("SayDialog/Panel") && Saying(d).find("<color=#00000000>") == std::string::npos)
      d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
    return false;
  });
  d.Wait(2s);
  d.Expect(there(), "the line still up: nothing goes on without a tap");
}

std::string Drawing(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  Sprite* s = o ? o->Get<Sprite>() : nullptr;
  return s ? s->sprite : "";
}

}  // namespace sg
