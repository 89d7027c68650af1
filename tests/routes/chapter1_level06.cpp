// Level 6, the café: the win spreads two fingers (the wheel) to part the grey clouds and matches
// the three deep pairs; the loss settles for the cats on the menu.
#include <string>

#include "chapter1_play.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

bool Opaque(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  return o && GetColor(*o).a >= 1;
}

size_t BubblesSaid(Driver& d) {
  Object* talk = d.Find("Talk/TalkContent");
  return talk ? talk->children().size() : 0;
}

// His thought, then hers; waits until she has answered and the two have had their say.
void MatchPair(Driver& d, int id) {
  size_t said = BubblesSaid(d);
  d.Tap("Cafe/HisThought" + std::to_string(id));
  d.Tap("Cafe/HerThought" + std::to_string(id));
  d.WaitUntil("her half of pair " + std::to_string(id), 5s,
              [&] { return BubblesSaid(d) >= said + 2; });
  d.Wait(4.2s);  // the pair's talk ends 4 s after her bubble, then touches count again
}

void Level6Alone(Driver& d) {
  d.LaunchInScene("level6");
  PlayLevel6(d, true);
  d.LaunchInScene("level6");
  PlayLevel6(d, false);
}
const RouteRegistration kLevel6{"chapter1-level6", Level6Alone};

}  // namespace

void PlayLevel6(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level6-cafe");
  TalkUntilTheMenu(d);
  d.Shot("level6-answers");
  if (win) {
    MatchPair(d, 0);  // the easy one first: cats
    d.Expect(!Opaque(d, "Cafe/HisThought3"), "the deep thoughts still hidden");
    d.Wheel(5);  // two fingers spreading, on a desktop
    d.WaitUntil("the grey clouds part", 5s, [&] { return Opaque(d, "Cafe/HerThought5"); });
    d.Wait(0.3s);
    d.Shot("level6-spread");
    for (int id : {3, 4, 5}) MatchPair(d, id);
    d.Shot("level6-matched");
    d.Expect(!d.Visible("MenuDialog/Answer1"), "the answer about cats taken away");
    TalkUntil(d, "the cat woken by her laugh", 20s, [&] { return d.Visible("Cafe/CatAwake"); });
    d.Shot("level6-laugh");
  } else {
    Answer(d, 1);
    d.Wait(1s);
    d.Shot("level6-cats");
  }
  TalkUntilScene(d, "level7", 90s);
}

}  // namespace sg
