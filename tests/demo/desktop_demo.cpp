// The demo room in a desktop window, to try the desktop host by hand:
//   desktop_demo [--portrait] [--frames N]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "host/demo_scene.h"
#include "host/desktop/desktop_host.h"

namespace {
// Ends the run after a number of frames, for unattended tries.
struct StopAfter : sg::Component {
  long frames = 0;
  void Update() override {
    if (frames > 0 && sg::Application::Current().clock().frameCount >= frames)
      sg::Application::Current().Quit();
  }
};
}  // namespace

int main(int argc, char** argv) {
  sg::DesktopOptions options;
  long frames = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--portrait")) options.orientation = sg::Orientation::Portrait;
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atol(argv[++i]);
  }
  std::string error;
  auto host = sg::DesktopHost::Open(options, &error);
  if (!host) {
    std::fprintf(stderr, "desktop_demo: %s\n", error.c_str());
    return 1;
  }
  auto root = std::filesystem::temp_directory_path() / "sg-desktop-demo";
  sg::demo::WriteDemoSheet(root);
  sg::Input input;
  sg::Application app(*host, input, 1);
  sg::PointerDispatch pointer(app);
  sg::demo::BuildDemoRoom(app);
  app.CreateObject("Stop").Add<StopAfter>().frames = frames;
  return host->Run(app);
}
