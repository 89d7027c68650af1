/*
 * Turns the + and - keys into volume steps and shows the level as a row of bars for a short while.
 * Update stamps the MediaVolume service with the time of the key press, and visible measures from
 * that stamp, so the service holds the state and the overlay keeps none. Both read the unscaled
 * clock and must go on sharing it.
 */
#include "engine/ui/media_volume_overlay.h"

#include "engine/audio/media_volume.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace sg {
namespace {
constexpr double kShownFor = 1.5;  // seconds after the last change
}

void MediaVolumeOverlay::Update() {
  auto& app = Application::Current();
  auto& volume = app.Service<MediaVolume>();
  const Input& in = app.input();
  bool up = in.GetKeyDown("+");  // the host maps "=" and the keypad's keys to these
  bool down = in.GetKeyDown("-");
  if (up) volume.StepUp();
  if (down) volume.StepDown();
  if (up || down) volume.MarkChanged(app.clock().unscaledTime);
}

bool MediaVolumeOverlay::visible() const {
  auto& app = Application::Current();
  return app.clock().unscaledTime - app.Service<MediaVolume>().changedAt() < kShownFor;
}

void MediaVolumeOverlay::Draw(Painter& painter) {
  auto& volume = Application::Current().Service<MediaVolume>();
  glm::vec2 screen = painter.screenSize();
  // Sizes are written for a screen 1080 high; at 2160 the unit is 2 and the left margin 80 pixels.
  float unit = screen.y / 1080.f;
  glm::vec2 at(40 * unit, screen.y - 60 * unit);
  auto fill = [&](glm::vec2 min, glm::vec2 size, glm::vec4 colour) {
    Quad q;
    q.corners[0] = {min.x, min.y, 0};
    q.corners[1] = {min.x + size.x, min.y, 0};
    q.corners[2] = {min.x + size.x, min.y + size.y, 0};
    q.corners[3] = {min.x, min.y + size.y, 0};
    q.color = colour;
    painter.Fill(q);
  };
  // A paper card with the bars on it, the lit ones in his blue.
  fill(at - glm::vec2(14, 14) * unit, glm::vec2(MediaVolume::kSteps * 18 + 20, 56) * unit,
       {1, 0.98f, 0.94f, 0.92f});
  // Rounds to the nearest bar: with 15 steps, 0.5 gives 7.5 + 0.5, so 8 are lit.
  int lit = int(volume.value() * MediaVolume::kSteps + 0.5f);
  for (int i = 0; i < MediaVolume::kSteps; ++i) {
    float h = (10 + i * 1.6f) * unit;
    glm::vec4 colour =
        i < lit ? glm::vec4(0.357f, 0.518f, 0.659f, 1) : glm::vec4(0.85f, 0.82f, 0.76f, 1);
    fill(at + glm::vec2(i * 18 * unit, 0), {12 * unit, h}, colour);
  }
}

void InstallMediaVolumeOverlay() {
  auto& app = Application::Current();
  Object& o = app.CreateObject("MediaVolume");
  o.Add<MediaVolumeOverlay>();
  DontDestroyOnLoad(o);
}

}  // namespace sg
