#include "chapter1_play.h"

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace sg {

void ToLevel1(Driver& d) {
  d.Tap("Canvas/House");
  d.WaitForObject("Canvas/LevelSelect", 1s);
  d.Wait(0.5s);
  d.Tap("Canvas/LevelSelect/Story1");
  d.WaitForScene("Level1", 3s);
}

void TalkUntil(Driver& d, const std::string& what, Seconds limit,
               const std::function<bool()>& done) {
  d.WaitUntil(what, limit, [&] {
    if (done()) return true;
    if (d.Visible("SayDialog/Panel")) d.TapAt(d.ScreenPointOf(*d.Find("SayDialog/Panel")));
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

void PlayLevel1(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level1-studio");
  TalkUntilTheMenu(d);
  d.Shot("level1-answers");
  if (win) {
    d.Tap("Studio/Scarf");  // the gesture no answer offers
    d.Wait(1.2s);
    d.Shot("level1-scarf");
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answers taken away");
    d.Expect(!d.Visible("Studio/Scarf"), "the scarf off the chair, round her shoulders");
    d.Expect(d.Visible("Studio/GirlSmiling"), "her shy smile");
  } else {
    Answer(d, 1);
    d.Wait(1s);
    d.Shot("level1-answered");
  }
  TalkUntilScene(d, "level2", 60s);
}

}  // namespace sg
