// playtest monkey: random touches, drags, keys, pauses and focus changes, scene after scene.
// It fails on a crash (the process dies) or a logged content error, and prints its seed so that
// a failure replays.
#include <cstdio>
#include <random>

#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "session.h"

namespace sg {
namespace {

// One random action, then a pause of random length. Of ten equally likely draws, four are taps and
// two are drags; the wheel, a key, a focus loss and a pause have one each. All randomness comes
// from rng, so the same seed draws the same actions.
void Act(Session& s, std::mt19937_64& rng) {
  glm::ivec2 size = s.host->ScreenSize();
  auto point = [&] {
    return glm::vec2(std::uniform_real_distribution<float>(0, float(size.x))(rng),
                     std::uniform_real_distribution<float>(0, float(size.y))(rng));
  };
  Application& app = s.game->app();
  switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
    case 0:
    case 1:
    case 2:
    case 3: {  // a tap
      glm::vec2 p = point();
      s.host->Press(0, p);
      s.host->Step(app, 2);
      s.host->Release(0, p);
      break;
    }
    case 4:
    case 5: {  // a drag
      glm::vec2 a = point(), b = point();
      s.host->Press(0, a);
      // The tenth move has a fraction of 1 and so reaches b, where the finger is then released.
      for (int i = 1; i <= 10; ++i) {
        s.host->Step(app, 1);
        s.host->Move(0, a + (b - a) * (float(i) / 10.f));
      }
      s.host->Release(0, b);
      break;
    }
    case 6:
      s.host->Wheel(std::uniform_int_distribution<int>(-2, 2)(rng));
      break;
    case 7: {
      static const char* kKeys[] = {"left", "right", "up", "down", "z", "x", "return", "+", "-"};
      const char* k = kKeys[std::uniform_int_distribution<int>(0, 8)(rng)];
      s.host->KeyDown(k);
      s.host->Step(app, 2);
      s.host->KeyUp(k);
      break;
    }
    case 8:
      app.NotifyFocus(false);
      s.host->Step(app, 3);
      // Focus, like the pause below, is given back within the same action, so the next one starts
      // with the game in front.
      app.NotifyFocus(true);
      break;
    case 9:
      app.NotifyPause(true);
      s.host->Step(app, 3);
      app.NotifyPause(false);
      break;
  }
  // At least one frame passes on every action, even after a wheel turn that steps none itself.
  // Without it the clock that ends the loop in Monkey might not move.
  s.host->Step(app, std::uniform_int_distribution<int>(1, 30)(rng));
}
}  // namespace

int Monkey(const CommonOptions& o, const std::string& scene, double minutes) {
  std::printf("monkey: seed %llu\n", static_cast<unsigned long long>(o.seed));
  std::vector<std::string> scenes = scene.empty() ? AllScenes(o) : std::vector<std::string>{scene};
  // Also keeps the division below from dividing by zero.
  if (scenes.empty()) return 1;
  // One generator serves all scenes, so the draws in a scene depend on those before it: a replay
  // needs the same scene list and minutes as well as the seed.
  std::mt19937_64 rng(o.seed);
  // The time is shared out evenly: 10 minutes over 20 scenes gives 30 virtual seconds each.
  double perScene = minutes * 60 / double(scenes.size());
  int failures = 0;
  for (const std::string& name : scenes) {
    auto s = Session::Open(o, "monkey");
    if (!s) return 2;
    // Cleared before each boot, so that errors are counted against the scene that caused them.
    ResetContentErrors();
    log::SetEcho(false);
    bool booted = s->Boot(name);
    while (booted && s->host->Now() < perScene && !s->game->app().quitRequested()) Act(*s, rng);
    log::SetEcho(true);
    // A scene that does not load fails even when no content error was logged.
    if (!booted || ContentErrorCount() > 0) {
      ++failures;
      std::printf("monkey: %s: %d content error(s)%s\n", name.c_str(), ContentErrorCount(),
                  booted ? "" : ", and it does not load");
    }
  }
  std::printf("monkey: %zu scenes, %.1f minutes, seed %llu: %d passed, %d failed\n", scenes.size(),
              minutes, static_cast<unsigned long long>(o.seed), int(scenes.size()) - failures,
              failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace sg
