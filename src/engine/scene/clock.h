// Game time. The host's clock only moves it forward once per frame, so that a seed and a list of
// touches replay exactly, whatever the machine's speed.
#pragma once

namespace sg {

struct Clock {
  double time = 0;          // game time: stands still while timeScale is 0
  double deltaTime = 0;     // game time of the current frame
  double unscaledTime = 0;  // real time since start, as the host reports it
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double fixedDeltaTime = 0.02;  // one physics step
  double fixedTime = 0;
  double maximumDeltaTime = 1.0 / 3.0;  // a long stall never jumps the world further than this
  long frameCount = 0;

  // Advances by one frame of `realDelta` seconds.
  void Advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime = realDelta;
    unscaledTime += realDelta;
    double scaled = realDelta < maximumDeltaTime ? realDelta : maximumDeltaTime;
    deltaTime = scaled * timeScale;
    time += deltaTime;
    ++frameCount;
  }
};

}  // namespace sg
