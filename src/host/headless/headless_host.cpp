/*
 * Runs an application without a screen, on a clock that counts frames. The script methods queue
 * events as small functions; Step pumps the queue into Input and then runs the application's
 * frame. A picture is drawn only on request: Capture opens a hidden GL surface and a renderer the
 * first time and keeps them for later ones.
 */
#include "host/headless/headless_host.h"

#include <algorithm>
#include <charconv>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "host/gl_surface.h"

namespace sg {

// The order matters: members die in reverse, so the renderer goes while the context still exists.
struct HeadlessHost::Drawing {
  std::unique_ptr<GlSurface> surface;
  std::unique_ptr<Renderer> renderer;
};

// Both numbers must fill their side of the first x and lie from 1 to 16384: "1280x720" passes,
// while "1280x", "+1280x720" and "1280x720x2" fail. On failure out keeps its value.
bool ParseSize(std::string_view text, glm::ivec2& out) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() ||
      b.ptr != text.data() + text.size() || w <= 0 || h <= 0 || w > 16384 || h > 16384)
    return false;
  out = {w, h};
  return true;
}

HeadlessHost::HeadlessHost(HeadlessOptions o)
    : fps_(o.fps > 0 ? o.fps : 60), size_(o.size), realTime_(o.realTime) {
  if (size_.y > size_.x) orientation_ = Orientation::Portrait;
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::SetOrientation(Orientation o) {
  orientation_ = o;
  // The screen turns with the device: its long side follows the orientation.
  bool tall = size_.y > size_.x;
  if ((o == Orientation::Portrait) != tall) std::swap(size_.x, size_.y);
}

// Applies events up to a move or release of a finger pressed in this same call. Press(1),
// Release(1) and a KeyDown take two frames: the press alone, then the other two. An event's
// function must not queue more, since growing the queue could move the storage under e.
bool HeadlessHost::Pump(Input& input) {
  std::vector<int> pressed;
  size_t i = 0;
  for (; i < queue_.size(); ++i) {
    Event& e = queue_[i];
    if (e.releaseFinger >= 0 &&
        std::find(pressed.begin(), pressed.end(), e.releaseFinger) != pressed.end())
      break;  // the rest waits for the next frame
    e.apply(input);
    if (e.pressFinger >= 0) pressed.push_back(e.pressFinger);
  }
  queue_.erase(queue_.begin(), queue_.begin() + long(i));
  return !quit_;
}

void HeadlessHost::Step(Application& app, int frames) {
  app_ = &app;
  for (int i = 0; i < frames && !app.quitRequested(); ++i) {
    if (realTime_) WaitForFrameTime();
    if (beforeFrame_) beforeFrame_();
    app.input().BeginFrame();
    if (!Pump(app.input())) app.Quit();
    // Counted before the frame runs, so Now reads one frame time, not zero, inside the first
    // frame.
    ++frames_;
    app.Frame(frameTime());
  }
}

// Sleeps until this frame is due. A frame that comes late (a scene load) is not made up by
// rushing the ones after it: the pace starts again from now, as a device's frame clock would.
void HeadlessHost::WaitForFrameTime() {
  using Clock = std::chrono::steady_clock;
  auto now = Clock::now();
  if (paceFrames_ == 0) paceStart_ = now;
  // Reckoned from the count, not from the last wake, so small oversleeps do not add up: at 60
  // frames a second, the frame with count 60 is due one second after the start.
  auto due = paceStart_ + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(paceFrames_ * frameTime()));
  if (now < due) {
    std::this_thread::sleep_until(due);
  } else if (now - due > std::chrono::milliseconds(100)) {
    // Lags up to 100 ms are caught up by frames that do not sleep. Past that the count restarts,
    // and the next frame is due one frame time from now.
    paceStart_ = now;
    paceFrames_ = 0;
  }
  ++paceFrames_;
}

void HeadlessHost::RunFor(Application& app, double seconds) {
  Step(app, int(seconds * fps_ + 0.5));
}

void HeadlessHost::Press(int finger, glm::vec2 p) {
  Queue({finger, -1, [=](Input& in) { in.PressFinger(finger, p); }});
}
// A move fills the release slot, so it too waits behind a press of the same frame.
void HeadlessHost::Move(int finger, glm::vec2 p) {
  Queue({-1, finger, [=](Input& in) { in.MoveFinger(finger, p); }});
}
void HeadlessHost::Release(int finger, glm::vec2 p, bool canceled) {
  Queue({-1, finger, [=](Input& in) { in.ReleaseFinger(finger, p, canceled); }});
}
void HeadlessHost::KeyDown(const std::string& key) {
  Queue({-1, -1, [=](Input& in) { in.KeyDown(key); }});
}
void HeadlessHost::KeyUp(const std::string& key) {
  Queue({-1, -1, [=](Input& in) { in.KeyUp(key); }});
}
void HeadlessHost::Wheel(float steps) {
  Queue({-1, -1, [=](Input& in) { in.AddWheel(steps); }});
}
void HeadlessHost::Gyro(bool available, glm::vec3 rate) {
  Queue({-1, -1, [=](Input& in) { in.SetGyro(available, rate); }});
}
void HeadlessHost::Text(const std::string& utf8) {
  Queue({-1, -1, [=](Input& in) { in.TypeText(utf8); }});
}
void HeadlessHost::Backspace() {
  Queue({-1, -1, [](Input& in) { in.Backspace(); }});
}
void HeadlessHost::Hover(glm::vec2 p, bool inside) {
  Queue({-1, -1, [=](Input& in) { in.SetHover(p, inside); }});
}
void HeadlessHost::Focus(bool focused) {
  // Here app_ is looked up when the event runs, so a notice may be queued before the first Step.
  Queue({-1, -1, [this, focused](Input& in) {
           if (!focused) in.CancelAll();
           if (app_) app_->NotifyFocus(focused);
         }});
}
void HeadlessHost::Pause(bool paused) {
  Queue({-1, -1, [this, paused](Input&) {
           if (app_) app_->NotifyPause(paused);
         }});
}
void HeadlessHost::RequestQuit() {
  Queue({-1, -1, [this](Input&) { quit_ = true; }});
}

bool HeadlessHost::StartDrawing(std::string* error) {
  if (drawing_) return true;
  // No display is needed: SDL draws into memory through EGL, unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  auto d = std::make_unique<Drawing>();
  d->surface = GlSurface::Open({.title = "headless", .size = {64, 64}, .visible = false}, error);
  if (!d->surface) return false;
  d->renderer = Renderer::Create(error);
  if (!d->renderer) return false;
  // Kept only once both parts exist, so a failed start is tried afresh next time.
  drawing_ = std::move(d);
  return true;
}

Renderer* HeadlessHost::renderer() { return drawing_ ? drawing_->renderer.get() : nullptr; }

std::optional<Image> HeadlessHost::Capture(std::string* error) {
  if (!StartDrawing(error)) return std::nullopt;
  drawing_->surface->MakeCurrent();
  return drawing_->renderer->DrawToImage(size_);
}

bool HeadlessHost::Screenshot(const std::filesystem::path& file, std::string* error) {
  auto image = Capture(error);
  if (!image) return false;
  if (!WritePng(file, *image)) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace sg
