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

// The console's controls as the player works them: its keys, or a thumb on the pad's two halves
// and a finger on A. A finger only moves or lifts when what the player wants has changed, seen
// once a frame (`Settle`): letting go of a half and taking it again in one frame is no change.
class Pad {
 public:
  Pad(Driver& d, bool touch) : d_(d), touch_(touch) {}
  ~Pad() {
    if (touch_) {
      d_.LiftFinger(kThumb);
      d_.LiftFinger(kFinger);
    }
  }
  Pad(const Pad&) = delete;
  Pad& operator=(const Pad&) = delete;

  void Press(const std::string& key) {
    if (!touch_) return d_.PressKey(key);
    if (key == "z") jump_ = true;
    if (key == "left" || key == "right") way_ = key;
  }
  void Release(const std::string& key) {
    if (!touch_) return d_.ReleaseKey(key);
    if (key == "z") jump_ = false;
    if (key == way_) way_.clear();
  }
  void Settle() {
    if (!touch_) return;
    if (way_.empty())
      d_.LiftFinger(kThumb);
    else
      d_.HoldFinger(kThumb, On("Button_" + way_));
    if (jump_)
      d_.HoldFinger(kFinger, On("Button_a"));
    else
      d_.LiftFinger(kFinger);
  }

 private:
  static constexpr int kThumb = 1, kFinger = 2;
  glm::vec2 On(const std::string& button) {
    Object* o = d_.Find("Console/Keys/" + button);
    if (!o) d_.Expect(false, "the console's " + button);
    return o ? d_.ScreenPointOf(*o) : glm::vec2(0);
  }
  Driver& d_;
  bool touch_;
  bool jump_ = false;
  std::string way_;
};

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
void RunTo(Driver& d, Pad& pad, Look& look, float x, bool stop = true) {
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
    pad.Release(dx > 0 ? "left" : "right");
    if (std::abs(dx) <= v * v / 80 + 0.03f) {
      if (stop) {
        pad.Release("left");
        pad.Release("right");
      }
      pad.Settle();
      return true;
    }
    pad.Press(dx > 0 ? "right" : "left");
    pad.Settle();
    return false;
  });
  if (!stop) return;
  seen.clear();
  // She comes to rest, or (carried by a platform that slides) as near as she will.
  for (Seconds waited{0}; waited < 1s && !(speed() == 0 && seen.size() > 3); waited += kFrame)
    d.Wait(kFrame);
}

// A held jump, steering toward `x` once above it, until the cat stands on the platform named
// (still against it for a few frames, on its top or up its slope).
void JumpOnto(Driver& d, Pad& pad, Look& look, const std::string& platform, float halfHeight,
              float x) {
  pad.Press("z");
  bool rose = false, held = true;
  float before = NAN;
  int still = 0, waiting = 0;
  d.WaitUntil("the cat on " + platform, 3s, [&] {
    glm::vec3 cat = look.Cat();
    // A jump pressed while she drops onto a slope is lost: seeing her not rise, the player lets
    // go and presses again.
    if (!rose && ++waiting % 12 == 0) {
      pad.Release("z");
      held = false;
    } else if (!held) {
      pad.Press("z");
      held = true;
    }
    float dx = x - cat.x;
    float above = cat.y - look.Top(platform, halfHeight);
    pad.Release("left");
    pad.Release("right");
    // Straight up until she is over the platform's top, so her head clears its underside.
    if (above > 0.02f && std::abs(dx) > 0.06f) pad.Press(dx > 0 ? "right" : "left");
    rose = rose || above > 0.05f;
    still = rose && above > -0.01f && above < 0.45f && std::abs(above - before) < 0.025f ? still + 1
                                                                                         : 0;
    before = above;
    pad.Settle();
    return still >= 15;  // longer than the top of a jump, where she hangs as still
  });
  pad.Release("z");
  pad.Release("left");
  pad.Release("right");
  pad.Settle();
  d.Wait(kFrame * 2);
}

void Climb(Driver& d, Pad& pad, Look& look) {
  JumpOnto(d, pad, look, "Ledge1", 0.06f, -1.2f);
  RunTo(d, pad, look, -0.6f);  // not under the hill's edge
  JumpOnto(d, pad, look, "Hill", 0.08f, 0.1f);
  RunTo(d, pad, look, 1.2f);  // up the hill
  d.Shot("platformer-hill");
  RunTo(d, pad, look, 0.3f);  // and down again to the flat at its foot, clear of the ice above
  JumpOnto(d, pad, look, "Ice", 0.08f, -0.5f);
  RunTo(d, pad, look, -1.45f);
  // Up beside the purple wall, pushing into it, until she slides down it; then the kick.
  pad.Press("z");
  pad.Press("left");
  pad.Settle();
  float top = -100;
  d.WaitUntil("the cat sliding down the wall", 3s, [&] {
    glm::vec3 cat = look.Cat();
    top = std::max(top, cat.y);
    return cat.y < top - 0.1f && cat.x < -1.7f;
  });
  d.Shot("platformer-wall-slide");
  pad.Release("z");
  pad.Settle();
  d.Wait(kFrame * 2);
  pad.Release("left");
  pad.Settle();
  JumpOnto(d, pad, look, "Ledge2", 0.06f, -0.4f);
  RunTo(d, pad, look, 0.3f);
  JumpOnto(d, pad, look, "Ledge3", 0.06f, 1.0f);
  JumpOnto(d, pad, look, "Thorns", 0.08f, 0.2f);
  d.Shot("platformer-thorns");
  // The star stands on the last platform: touching it ends the run, maybe before she lands.
  pad.Press("z");
  d.WaitUntil("the win screen", 6s, [&] {
    float dx = 1.45f - look.Cat().x;
    pad.Release("left");
    pad.Release("right");
    if (std::abs(dx) > 0.06f) pad.Press(dx > 0 ? "right" : "left");
    pad.Settle();
    return d.Visible(look.root + "/WinScreen");
  });
  pad.Release("z");
  pad.Release("left");
  pad.Release("right");
  pad.Settle();
}

}  // namespace

void PlayPlatformer(Driver& d, const std::string& root, bool win, bool touch) {
  Look look{d, root};
  d.Expect(d.Visible(root + "/Player") && !d.Visible(root + "/PauseScreen"), "a run under way");
  if (win) {
    Pad pad(d, touch);
    Climb(d, pad, look);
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
