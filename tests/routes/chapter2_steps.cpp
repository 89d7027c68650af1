#include "chapter2_steps.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg::chapter2 {

bool Shown(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  return o && o->activeInHierarchy() && GetColor(*o).a > 0.95f;
}

std::string Saying(Driver& d) {
  Object* text = d.Find("SayDialog/Panel/Text");
  UIText* ui = text ? text->Get<UIText>() : nullptr;
  return ui && d.Visible("SayDialog/Panel") ? ui->text : "";
}

void TalkUntil(Driver& d, const std::string& what, Seconds limit, const std::function<bool()>& done,
               const std::function<void()>& otherwise) {
  d.WaitUntil(what, limit, [&] {
    if (done()) return true;
    if (d.Visible("SayDialog/Panel"))
      d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
    else if (otherwise)
      otherwise();
    return false;
  });
}

void UntilTheLastLine(Driver& d, const std::string& what, const std::string& zh,
                      const std::string& en) {
  auto there = [&] {
    std::string said = Saying(d);
    return said.find(zh) != std::string::npos || said.find(en) != std::string::npos;
  };
  TalkUntil(d, what, 60s, there);
  d.Wait(2s);
  d.Expect(there(), "the last line still up: nothing goes on without a tap");
}

}  // namespace sg::chapter2
