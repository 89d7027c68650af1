// Level 2-3 as a player plays it: each note that has come to rest in the lamp's light is
// tapped, wave after wave; the end shows what the piano in 2-2 decided.
#include <glm/glm.hpp>

#include "chapter2_play.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sg {
namespace {

// A note waiting to be tapped: come to rest on one of the places in the light, and still seen
// only in it.
Object* WaitingNote(Driver& d) {
  std::vector<glm::vec3> places;
  for (const char* p : {"Office/Rest0", "Office/Rest1", "Office/Rest2"})
    if (Object* o = d.Find(p)) places.push_back(o->transform().position());
  Object* found = nullptr;
  d.app().scene().ForEachObject([&](Object& o) {
    if (found || o.name().rfind("OvertimeNote", 0) != 0 || !o.activeInHierarchy()) return;
    auto* sprite = o.GetInChildren<Sprite>();
    if (!sprite || sprite->maskInteraction == Masking::None) return;
    for (const glm::vec3& p : places)
      if (glm::distance(o.transform().position(), p) < 0.01f) found = &o;
  });
  return found;
}

int Tapped(Driver& d) {
  int n = 0;
  d.app().scene().ForEachObject([&](Object& o) {
    if (o.name().rfind("OvertimeNote", 0) != 0) return;
    if (auto* sprite = o.GetInChildren<Sprite>(true);
        sprite && sprite->maskInteraction == Masking::None)
      ++n;
  });
  return n;
}

}  // namespace

void PlayLevel2_3(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-3-opening");
  TalkUntil(d, "the first note resting in the light", 60s,
            [&] { return WaitingNote(d) != nullptr; });
  d.Shot("level2-3-first-note");
  // Nine notes in all; a wave comes once the one before is tapped.
  bool shot = false;
  d.WaitUntil("all nine notes tapped", 90s, [&] {
    if (Object* note = WaitingNote(d)) d.TapAt(d.ScreenPointOf(*note));
    if (Tapped(d) == 4 && !shot) {
      d.Wait(1s);  // the fourth on its way round him
      d.Shot("level2-3-circling");
      shot = true;
    }
    return Tapped(d) == 9;
  });
  d.Expect(ShownFully(d, "Office/Boy/Enjoy"), "him smiling once the notes came");
  if (win) {
    d.WaitUntil("her there, at the piano", 20s, [&] { return ShownFully(d, "Office/Girl"); });
    d.Shot("level2-3-her");
    UntilTheLastLine(d, "the lamp going off", "明天再说", "wait until tomorrow");
    d.Shot("level2-3-success");
  } else {
    d.WaitUntil("her gone again", 20s, [&] { return !d.Visible("Office/Girl"); });
    d.Expect(ShownFully(d, "Office/Boy/Watch"), "him back at the clock");
    UntilTheLastLine(d, "another late night", "十一点", "until eleven");
    d.Shot("level2-3-failure");
  }
}

namespace {
// Which way 2-3 ends is 2-2's result, which the save does not keep: the loss plays 2-2's loss
// first and taps on into this level.
void Level2_3Alone(Driver& d) {
  d.LaunchInScene("level2-3");
  PlayLevel2_3(d, true);
  d.Expect(d.SavedString("Chapter2_Album").substr(2, 1) == "1", "chapter 2's office picture");
  d.LaunchInScene("level2-2");
  PlayLevel2_2(d, false);
  TalkUntil(d, "on to the office", 20s, [&] { return d.scene() == "level2-3"; });
  PlayLevel2_3(d, false);
}
const RouteRegistration kLevel2_3{"chapter2-level3", Level2_3Alone};
}  // namespace

}  // namespace sg
