// Level 2-9 as a player plays it: in each picture of her flat the things she has left out are
// touched one by one between the talks, and in the first two her clock too; the loss answers
// the menu instead.
#include <string>
#include <vector>

#include "chapter2_play.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_text.h"

namespace sg {
namespace {

struct Picture {
  const char* shot;
  std::vector<std::string> things;  // her clock last: after it the talk is of the call
};

bool Answers(Driver& d) { return d.Visible("MenuDialog/Answer1"); }

std::string Digits(Driver& d) {
  Object* o = d.Find("Captions/Digital/Time");
  UIText* t = o ? o->Get<UIText>() : nullptr;
  return t ? t->text : "";
}

// Touches each thing once the answers are back, talking through what it tells.
void TouchEverything(Driver& d, const Picture& p) {
  TalkUntil(d, std::string("the answers over ") + p.shot, 60s, [&] { return Answers(d); });
  d.Wait(0.5s);
  d.Shot(p.shot);
  for (size_t i = 0; i < p.things.size(); ++i) {
    d.Tap(p.things[i]);
    if (i + 1 == p.things.size()) break;
    TalkUntil(d, "the answers again after " + p.things[i], 30s, [&] { return Answers(d); });
  }
}

}  // namespace

void PlayLevel2_9(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-9-opening");
  d.Expect(Digits(d).substr(0, 2) == "02", "her clock at half past two in the afternoon");
  if (!win) {
    TalkUntil(d, "the first answers", 60s, [&] { return Answers(d); });
    d.Tap("MenuDialog/Answer1");
    UntilTheLastLine(d, "her reply in the morning", "一串“……”", "......");
    d.Shot("level2-9-failure");
    return;
  }
  const Picture pictures[] = {
      {"level2-9-afternoon",
       {"Flat/Stage1/Mugs", "Flat/Stage1/Postcard", "Flat/Stage1/Calendar", "Flat/clock1"}},
      {"level2-9-midnight",
       {"Flat/Stage2/Dishes", "Flat/Stage2/Phone", "Flat/Stage2/Coat", "Flat/clock2"}},
      {"level2-9-morning", {"Flat/Stage3/Frost", "Flat/Stage3/Scarf", "Flat/Stage3/Photo"}}};
  TouchEverything(d, pictures[0]);
  TouchEverything(d, pictures[1]);
  d.Expect(Digits(d).find("11") != std::string::npos, "the clock spun on to eleven past midnight");
  TouchEverything(d, pictures[2]);
  UntilTheLastLine(d, "the phone call", "我这边就几点", "Whatever time it is where you are");
  d.Shot("level2-9-success");
}

namespace {
void Level2_9Alone(Driver& d) {
  d.LaunchInScene("level2-9");
  PlayLevel2_9(d, true);
  d.LaunchInScene("level2-9");
  PlayLevel2_9(d, false);
}
const RouteRegistration kLevel2_9{"chapter2-level9", Level2_9Alone};
}  // namespace

}  // namespace sg
