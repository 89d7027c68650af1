/*
 * Turns the host's screen size into camera or canvas settings: the landscape fitter cuts the
 * viewport, the portrait one rescales the field of view, and the scaler adjuster picks the side to
 * follow.
 */
#include "shell/screen_fitting.h"

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/ui/canvas.h"

namespace sg {

float RatioTo16By9(glm::ivec2 screen) {
  // A height of zero would divide by zero; 1 stands for an exact fit, for which LetterboxRect
  // gives the full viewport.
  if (screen.y <= 0) return 1;
  return (float(screen.x) / float(screen.y)) / 1.7777778f;
}

// A 4:3 screen has r = 0.75: height 0.75, starting at 0.125. With r = 1.25 the width is 0.8,
// starting at 0.1.
glm::vec4 LetterboxRect(float r) {
  if (r < 1) return {0, (1 - r) / 2, 1, r};
  return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void ScreenRatioFitter::Describe(Schema<ScreenRatioFitter>& s) {
  s.Operation("UpdateRatio", &ScreenRatioFitter::UpdateRatio);
}

void ScreenRatioFitter::UpdateRatio() {
  if (auto* camera = object().Get<Camera>())
    camera->rect = LetterboxRect(RatioTo16By9(Application::Current().host().ScreenSize()));
}

void ScreenRatioFitterProtrait::Describe(Schema<ScreenRatioFitterProtrait>& s) {
  s.Operation("UpdateRatio", &ScreenRatioFitterProtrait::UpdateRatio);
}

void ScreenRatioFitterProtrait::Awake() {
  Application::Current().host().SetOrientation(Orientation::Portrait);
}

void ScreenRatioFitterProtrait::UpdateRatio() {
  glm::ivec2 screen = Application::Current().host().ScreenSize();
  auto* camera = object().Get<Camera>();
  if (!camera || screen.y <= 0) return;
  // At 1080x2400 the divisor is 0.45 / 0.5625 = 0.8, so the angle grows by a quarter. Each call
  // works on the angle the last one left.
  camera->fieldOfView /= (float(screen.x) / float(screen.y)) / 0.5625f;
}

void MyUIScalerAdjuster::Start() {
  canvasscaler = Ref<CanvasScaler>(object().Get<CanvasScaler>());
  if (!canvasscaler) return;
  float r = RatioTo16By9(Application::Current().host().ScreenSize());
  if (r < 0.99f) canvasscaler->matchWidthOrHeight = 0;
  if (r > 1.01f) canvasscaler->matchWidthOrHeight = 1;
}

}  // namespace sg
