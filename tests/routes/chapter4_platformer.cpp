// The console's platformer in level 4-2, with the keyboard: climbed to the star, or lost three
// times. The level's routes start and pause it; these are the runs themselves.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <utility>

#include "chapter4_play.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"

namespace sg {
namespace {

constexpr Seconds kFrame = Seconds(1.0 / 60);

// What the player sees of the cat and the platforms: where they stand now.
struct Look {
  Driver& d;
  std::string root;
  glm::vec3 At(const std::string& path) {
    Object* o = d.Find(root + "/" + path);
    return o ? o->transform().position() : glm::vec3(NAN);
  }
  glm::vec3 Cat() { return At("Player"); }
  // The top of a platform, as drawn: its middle plus half its height.
  float Top(const std::string& platform, float halfHeight) {
    return At("Platforms/" + platform).y + halfHeight;
  }
};

// Runs toward `x` and lets go in time to come to rest there, reckoning her slide from how fast
// she is seen to move (she brakes at 40 units per second squared); stops there, or runs on into
// the next jump. On a slope she must not stand still to jump: a platform carries only what stands
// on its flat top, so on its slope she keeps dropping onto it and a jump pressed in the air is
// lost.
void RunTo(Driver& d, Look& look, float x, bool stop = true) {
  // Her places over the last tenth of a second or so: frames may pass without a physics step.
  std::deque<std::pair<double, float>> seen;
  auto speed = [&] {
    double now = d.app().clock().time;
    float at = look.Cat().x;
    seen.emplace_back(now, at);
    while (seen.size() > 2 && now - seen.front().first > 0.1) seen.pop_front();
    double span = now - seen.front().first;
    return span > 0 ? std::abs(at - seen.front().second) / float(span) : 0.0f;
  };
  d.WaitUntil("the cat at x " + std::to_string(x), 3s, [&] {
    float v = speed();
    float dx = x - look.Cat().x;
    d.ReleaseKey(dx > 0 ? "left" : "right");
    if (std::abs(dx) <= v * v / 80 + 0.03f) {
      if (!stop) return true;
      d.ReleaseKey("left");
      d.ReleaseKey("right");
      return true;
    }
    d.PressKey(dx > 0 ? "right" : "left");
    return false;
  });
  if (!stop) return;
  seen.clear();
  d.WaitUntil("the cat at rest", 1s, [&] { return speed() == 0 && seen.size() > 3; });
}

// A held jump, steering toward `x` once above it, until the cat stands on the platform named
// (still against it for a few frames, on its top or up its slope).
void JumpOnto(Driver& d, Look& look, const std::string& platform, float halfHeight, float x) {
  d.PressKey("z");
  bool rose = false, held = true;
  float before = NAN;
  int still = 0, waiting = 0;
  d.WaitUntil("the cat on " + platform, 3s, [&] {
    glm::vec3 cat = look.Cat();
    // A jump pressed while she drops onto a slope is lost: seeing her not rise, the player lets
    // go and presses again.
    if (!rose && ++waiting % 12 == 0) {
      d.ReleaseKey("z");
      held = false;
    } else if (!held) {
      d.PressKey("z");
      held = true;
    }
    float dx = x - cat.x;
    float above = cat.y - look.Top(platform, halfHeight);
    d.ReleaseKey("left");
    d.ReleaseKey("right");
    // Straight up until she is over the platform's top, so her head clears its underside.
    if (above > 0.02f && std::abs(dx) > 0.06f) d.PressKey(dx > 0 ? "right" : "left");
    rose = rose || above > 0.05f;
    still = rose && above > -0.01f && above < 0.45f && std::abs(above - before) < 0.025f ? still + 1
                                                                                         : 0;
    before = above;
    return still >= 15;  // longer than the top of a jump, where she hangs as still
  });
  d.ReleaseKey("z");
  d.ReleaseKey("left");
  d.ReleaseKey("right");
  d.Wait(kFrame * 2);
}

void Climb(Driver& d, Look& look) {
  JumpOnto(d, look, "Ledge1", 0.06f, -1.2f);
  RunTo(d, look, -0.6f);  // not under the hill's edge
  JumpOnto(d, look, "Hill", 0.08f, 0.1f);
  RunTo(d, look, 1.2f);  // up the hill
  d.Shot("platformer-hill");
  RunTo(d, look, 0.3f);  // and down again to the flat at its foot, clear of the ice above
  JumpOnto(d, look, "Ice", 0.08f, -0.5f);
  RunTo(d, look, -1.45f);
  // Up beside the purple wall, pushing into it, until she slides down it; then the kick.
  d.PressKey("z");
  d.PressKey("left");
  float top = -100;
  d.WaitUntil("the cat sliding down the wall", 3s, [&] {
    glm::vec3 cat = look.Cat();
    top = std::max(top, cat.y);
    return cat.y < top - 0.1f && cat.x < -1.7f;
  });
  d.Shot("platformer-wall-slide");
  d.ReleaseKey("z");
  d.Wait(kFrame * 2);
  d.ReleaseKey("left");
  JumpOnto(d, look, "Ledge2", 0.06f, -0.4f);
  RunTo(d, look, 0.3f);
  JumpOnto(d, look, "Ledge3", 0.06f, 1.0f);
  JumpOnto(d, look, "Thorns", 0.08f, 0.2f);
  d.Shot("platformer-thorns");
  // The star stands on the last platform: touching it ends the run, maybe before she lands.
  d.PressKey("z");
  d.WaitUntil("the win screen", 6s, [&] {
    float dx = 1.45f - look.Cat().x;
    d.ReleaseKey("left");
    d.ReleaseKey("right");
    if (std::abs(dx) > 0.06f) d.PressKey(dx > 0 ? "right" : "left");
    return d.Visible(look.root + "/WinScreen");
  });
  d.ReleaseKey("z");
  d.ReleaseKey("left");
  d.ReleaseKey("right");
}

}  // namespace

void PlayPlatformer(Driver& d, const std::string& root, bool win) {
  Look look{d, root};
  d.Expect(d.Visible(root + "/Player") && !d.Visible(root + "/PauseScreen"), "a run under way");
  if (win) {
    Climb(d, look);
    d.Shot("platformer-won");
    return;
  }
  for (int life = 2; life >= 0; --life) {
    std::string icon = root + "/Lives/Life" + std::to_string(life);
    d.WaitUntil("a life lost", 20s, [&] { return !d.Visible(icon); });
    if (life == 2) {
      d.Wait(1.5s);
      d.Shot("platformer-fallen");
    }
    if (life > 0) d.WaitUntil("the next run", 6s, [&] { return d.Visible(root + "/Player"); });
  }
  d.WaitUntil("the game-over screen", 6s, [&] { return d.Visible(root + "/OverScreen"); });
  d.Shot("platformer-over");
}

}  // namespace sg
