#include "chapter2_steps.h"

#include "chapter1_play.h"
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
  TalkUntil(d, what, limit, there);
  d.Wait(2s);
  d.Expect(there(), "the line still up: nothing goes on without a tap");
}

std::string Drawing(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  Sprite* s = o ? o->Get<Sprite>() : nullptr;
  return s ? s->sprite : "";
}

}  // namespace sg
