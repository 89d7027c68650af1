// The game on a desktop: a resizable window in the scene's shape (landscape 16:9, or portrait
// 9:16), the game letterboxed inside it at any size, at most 60 frames a second. The left mouse
// button is a finger and the pointer hovers; touch screens give real fingers; the wheel is two
// fingers spreading; keys go by SDL's names in lower case, text through SDL's input with IME.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/host.h"

namespace sg {

class Application;
class Renderer;

struct DesktopOptions {
  std::string title = "点点心意 Small Gestures";
  int height = 720;  // of the window at start; the width follows the shape
  Orientation orientation = Orientation::Landscape;
  int maxFps = 60;
  bool vsync = true;
};

class DesktopHost : public Host {
 public:
  // Null, with one line for the user, when there is no display or no OpenGL ES 3.
  static std::unique_ptr<DesktopHost> Open(const DesktopOptions& options, std::string* error);
  ~DesktopHost() override;

  double Now() override;
  bool Pump(Input& input) override;
  glm::ivec2 ScreenSize() const override;  // the letterboxed game area, in pixels
  void SetOrientation(Orientation o) override;
  Orientation orientation() const override { return orientation_; }
  void Present() override;
  void Vibrate() override;  // a rumble where SDL finds one; nothing otherwise

  // Sends pause and focus notices to this application and draws it at its draw phase.
  void Attach(Application& app);
  // Runs frames until the application quits or the window closes. Returns the exit status.
  int Run(Application& app);

  Renderer& renderer();

 private:
  DesktopHost();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Orientation orientation_ = Orientation::Landscape;
};

}  // namespace sg
