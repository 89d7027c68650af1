// What a device provides to the engine. The desktop host puts it on SDL; the headless host
// scripts it, with a virtual clock, for tests and playtest.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace sg {

class Input;

enum class Orientation { Landscape, Portrait };

class Host {
 public:
  virtual ~Host() = default;

  // Real seconds since start. The headless host's clock moves only when a frame is run.
  virtual double Now() = 0;
  // Moves device events into the input state; false once the user asked to quit.
  virtual bool Pump(Input& input) = 0;
  // The drawable size in pixels.
  virtual glm::ivec2 ScreenSize() const = 0;
  virtual void SetOrientation(Orientation o) = 0;
  virtual Orientation orientation() const = 0;
  // Shows the frame just drawn; a host that draws only on request may skip it.
  virtual void Present() = 0;
  // Whether frames are drawn at all (the headless host draws only when asked).
  virtual bool WantsDrawing() const { return true; }
  // Keeps the screen on for this long without a touch (seconds), as phones do.
  virtual void SetSleepTimeout(int seconds) {}
  virtual void Vibrate() {}
  virtual void OpenBrowser(const std::string& url) {}
  // The device's local wall-clock time as seconds since 1970-01-01 00:00:00 local time, for
  // save stamps. The headless host answers from its virtual clock.
  virtual double LocalWallClock();
};

}  // namespace sg
