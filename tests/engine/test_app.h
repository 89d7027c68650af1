// A bare application on a host that never draws, for engine tests.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"

namespace sg::test {

// Time stands still unless a test moves it: Frames passes its step straight to the application and
// leaves now and wallClock alone.
class QuietHost : public Host {
 public:
  double Now() override { return now; }
  bool Pump(Input&) override { return true; }
  glm::ivec2 ScreenSize() const override { return size; }
  void SetOrientation(Orientation o) override { orientation_ = o; }
  Orientation orientation() const override { return orientation_; }
  void Present() override {}
  bool WantsDrawing() const override { return false; }
  double LocalWallClock() override { return wallClock; }
  void Vibrate() override { ++vibrations; }
  double now = 0;
  int vibrations = 0;
  double wallClock = 1'700'000'000.0;
  glm::ivec2 size{1920, 1080};

 private:
  Orientation orientation_ = Orientation::Landscape;
};

struct TestApp {
  QuietHost host;
  Input input;
  // Holds on to the host and input above, so it must stay declared after them: built last,
  // destroyed first.
  Application app{host, input, 7};
  // Runs frames of 1/60 s.
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      input.BeginFrame();
      app.Frame(dt);
    }
  }
  // Adding 0.5 rounds to the nearest frame; a quotient of 59.99 would otherwise be cut to 59
  // instead of 60.
  void Seconds(double s, double dt = 1.0 / 60) { Frames(int(s / dt + 0.5), dt); }
};

}  // namespace sg::test
