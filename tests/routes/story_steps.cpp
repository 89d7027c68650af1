/*
 * Plays a story's dialogue by polling: the condition handed to the driver's wait also taps the
 * dialog panel on while the awaited state has not come. TalkUntil is the general loop, and the
 * waits for the menu and for a scene only supply its condition. The readers of objects take a
 * missing one as false or an empty string, so they can be asked while a scene is changing.
 */
#include "story_steps.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg {

void TalkUntil(Driver& d, const std::string& what, Seconds limit, const std::function<bool()>& done,
               const std::function<void()>& otherwise) {
  d.WaitUntil(what, limit, [&] {
    // Asked before the tap, so that once the state holds no further tap can carry the story past
    // it.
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
                      const std::string& en, Seconds limit) {
  // Either language will do, so a route need not know which is set. Neither text may be empty:
  // find("") succeeds on any line, even none.
  auto there = [&] {
    std::string said = Saying(d);
    return said.find(zh) != std::string::npos || said.find(en) != std::string::npos;
  };
  // A line still typing holds its untyped part in a clear colour.
  d.WaitUntil(what, limit, [&] {
    if (there()) return true;
    if (d.Visible("SayDialog/Panel") && Saying(d).find("<color=#00000000>") == std::string::npos)
      d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
    return false;
  });
  d.Wait(2s);
  d.Expect(there(), "the last line still up: nothing goes on without a tap");
}

std::string Drawing(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  Sprite* s = o ? o->Get<Sprite>() : nullptr;
  return s ? s->sprite : "";
}

}  // namespace sg
