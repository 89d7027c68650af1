// Level 2-2 as a player plays it. The win pulls his heart up and away each time it nears the
// sausage stall, asks about the piano on the first day, walks on on the second, and buys it on
// the third with the two coins saved; the loss lets the heart have its way and walks past the
// shop window every day until the fourth.
#include <glm/glm.hpp>

#include "chapter2_play.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

glm::vec3 At(Driver& d, const std::string& path) {
  Object* o = d.Find(path);
  d.Expect(o != nullptr, path + " on the street");
  return o->transform().position();
}

bool HeartOut(Driver& d) {
  Object* heart = d.Find("Street/Heart/HeartContainer");
  return heart && GetColor(*heart).a > 0.5f;
}

bool PastTheStall(Driver& d) { return At(d, "Street/Boy").x < At(d, "Street/CheckPos").x; }

// Up over the bus stop, well away from the stall: it takes the heart a while to drift back.
void PullHeartAway(Driver& d) {
  Camera* cam = Camera::main();
  d.Expect(cam != nullptr, "a camera");
  glm::vec2 from(cam->WorldToScreenPoint(At(d, "Street/Heart")));
  glm::vec2 to(cam->WorldToScreenPoint({5.0f, 3.2f, 0}));
  d.DragBy("Street/Heart", to - from, 0.3s);
}

// One day's walk past the stall with the heart kept off it.
void KeepTheHeartAway(Driver& d, bool shoot) {
  TalkUntil(d, "his heart rising", 60s, [&] { return HeartOut(d); });
  d.Wait(0.5s);
  if (shoot) d.Shot("level2-2-heart");
  bool pulled = false;
  d.WaitUntil("him past the stall with the heart kept off it", 20s, [&] {
    if (PastTheStall(d)) return true;
    if (glm::distance(At(d, "Street/Heart"), At(d, "Street/Boss")) < 2.0f) {
      PullHeartAway(d);
      if (shoot && !pulled) d.Shot("level2-2-pulled");
      pulled = true;
    }
    return false;
  });
  d.Expect(!d.Visible("Street/Boy/Art/Sausage"), "no sausage today");
}

void UntilTheWindow(Driver& d) {
  TalkUntil(d, "her stopping at the piano", 30s, [&] { return d.Visible("MenuDialog/Answer1"); });
  d.Wait(0.5s);
}

void UntilThePig(Driver& d, const std::string& shot) {
  TalkUntil(d, "the piggy bank", 30s, [&] { return ShownFully(d, "Street/PigAnime/Body"); });
  d.Wait(1.2s);
  if (!shot.empty()) d.Shot(shot);
}

}  // namespace

void PlayLevel2_2(Driver& d, bool win) {
  d.Wait(1.5s);
  d.Shot("level2-2-opening");
  if (win) {
    // Day one: the heart kept away, and the piano asked about with no coins yet.
    KeepTheHeartAway(d, true);
    UntilTheWindow(d);
    d.Shot("level2-2-window");
    d.Tap("Street/Piano");
    d.Wait(0.8s);
    d.Shot("level2-2-not-yet");
    UntilThePig(d, "level2-2-coin");
    // Day two: past the stall again, and on past the window.
    KeepTheHeartAway(d, false);
    UntilTheWindow(d);
    d.Tap("MenuDialog/Answer1");
    UntilThePig(d, "");
    // Day three: two coins, no sausage, and the piano.
    KeepTheHeartAway(d, false);
    UntilTheWindow(d);
    d.Tap("Street/Piano");
    d.WaitUntil("the pig in tears", 10s, [&] { return ShownFully(d, "Street/PigAnime/Cry"); });
    d.Shot("level2-2-pig-cries");
    d.WaitUntil("the piano gone from the window", 10s,
                [&] { return GetColor(*d.Find("Street/Piano")).a < 0.05f; });
    UntilTheLastLine(d, "the piano going home", "存钱罐哭了一路", "cried all the way");
    d.Shot("level2-2-success");
  } else {
    for (int day = 1; day <= 4; ++day) {
      TalkUntil(d, "his heart rising", 60s, [&] { return HeartOut(d); });
      // Nobody stops it: he goes for a sausage.
      d.WaitUntil("the sausage in his hand", 20s,
                  [&] { return d.Visible("Street/Boy/Art/Sausage"); });
      if (day == 1) d.Shot("level2-2-sausage");
      UntilTheWindow(d);
      d.Tap("MenuDialog/Answer1");
      if (day < 4) UntilThePig(d, day == 1 ? "level2-2-sad-pig" : "");
    }
    UntilTheLastLine(d, "her looking back", "只看了一眼", "Just once");
    d.Shot("level2-2-failure");
  }
}

namespace {
void Level2_2Alone(Driver& d) {
  d.LaunchInScene("level2-2");
  PlayLevel2_2(d, true);
  d.Expect(d.SavedString("Chapter2_Album").substr(1, 1) == "1", "chapter 2's street picture");
  d.LaunchInScene("level2-2");
  PlayLevel2_2(d, false);
}
const RouteRegistration kLevel2_2{"chapter2-level2", Level2_2Alone};

// A sausage on the first day and none after: the pig droops once, then takes its coins, and the
// piano can still be bought on the last day.
void Level2_2Mixed(Driver& d) {
  d.LaunchInScene("level2-2");
  d.Wait(1.5s);
  TalkUntil(d, "his heart rising", 60s, [&] { return HeartOut(d); });
  d.WaitUntil("the sausage in his hand", 20s, [&] { return d.Visible("Street/Boy/Art/Sausage"); });
  UntilTheWindow(d);
  d.Tap("MenuDialog/Answer1");
  UntilThePig(d, "level2-2-mixed-sad");
  for (int day = 2; day <= 3; ++day) {
    KeepTheHeartAway(d, false);
    UntilTheWindow(d);
    d.Tap("MenuDialog/Answer1");
    UntilThePig(d, "level2-2-mixed-coin-" + std::to_string(day));
  }
  KeepTheHeartAway(d, false);
  UntilTheWindow(d);
  d.Tap("Street/Piano");
  d.WaitUntil("the pig in tears", 10s, [&] { return ShownFully(d, "Street/PigAnime/Cry"); });
  UntilTheLastLine(d, "the piano going home", "存钱罐哭了一路", "cried all the way");
}
const RouteRegistration kLevel2_2Mixed{"chapter2-level2-mixed", Level2_2Mixed};
}  // namespace

}  // namespace sg
