#include "story_steps.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg {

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

void TalkUntilTheMenu(Driver& d) {
  TalkUntil(d, "the answers", 60s, [&] { return d.Visible("MenuDialog/Answer1"); });
}

void Answer(Driver& d, int n) { d.Tap("MenuDialog/Answer" + std::to_string(n)); }

void TalkUntilScene(Driver& d, const std::string& next, Seconds limit) {
  TalkUntil(d, "the scene \"" + next + "\"", limit, [&] { return d.scene() == next; });
}

bool ShownFully(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  return o && o->activeInHierarchy() && GetColor(*o).a > 0.95f;
}

std::string Saying(Driver& d) {
  Object* text = d.Find("SayDialog/Panel/Text");
  UIText* ui = text ? text->Get<UIText>() : nullptr;
  return ui && d.Visible("SayDialog/Panel") ? ui->text : "";
}

void UntilTheLastLine(Driver& d, const std::string& what, const std::string& zh,
                      const std::string& en) {
  auto there = [&] {
    std::string said = Saying(d);
    return said.find(zh) != std::string::npos || said.find(en) != std::string::npos;
  };
  TalkUntil(d, what, 90s, there);
  d.Wait(2s);
  d.Expect(there(), "the last line still up: nothing goes on without a tap");
}

}  // namespace sg
