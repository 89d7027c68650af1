// A device with no screen, for tests and playtest: a virtual clock that moves one fixed frame at
// a time, a screen of a given size, input from a script, and drawing only when a picture is
// asked for. It needs no display and no sound device.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/scene/host.h"

namespace sg {

class Application;
class Renderer;

struct HeadlessOptions {
  int fps = 60;                 // frames per virtual second
  glm::ivec2 size{1920, 1080};  // the screen in pixels
  // Each frame waits until its moment on the wall clock comes, so that a sound device hears the
  // game at its own pace. The clock stays virtual: a frame still advances it by one frame time.
  bool realTime = false;
};

// "1280x720" as a size; false when it is not one.
bool ParseSize(std::string_view text, glm::ivec2& out);

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(HeadlessOptions options = {});
  ~HeadlessHost() override;

  double Now() override { return frames_ * frameTime(); }
  bool Pump(Input& input) override;
  glm::ivec2 ScreenSize() const override { return size_; }
  void SetOrientation(Orientation o) override;
  Orientation orientation() const override { return orientation_; }
  void Present() override {}
  bool WantsDrawing() const override { return false; }
  void Vibrate() override { ++vibrations_; }
  void OpenBrowser(const std::string& url) override { opened_.push_back(url); }
  // A fixed day plus the virtual clock, so that a replay stamps its saves and names its log
  // files exactly as before.
  double LocalWallClock() override { return kEpoch + Now(); }
  static constexpr double kEpoch = 1798761600;  // 2027-01-01 00:00:00

  double frameTime() const { return 1.0 / fps_; }
  long frames() const { return frames_; }
  // Runs whole frames: the script's input for the frame, then the application's frame.
  void Step(Application& app, int frames = 1);
  void RunFor(Application& app, double seconds);
  // Called before every frame. A replay lets the services' own threads finish what they were
  // asked here, so that the frame an answer lands in does not hang on the machine's speed.
  void SetBeforeFrame(std::function<void()> settle) { beforeFrame_ = std::move(settle); }

  // ---- The script. Events reach the input at the next frame, in order; a finger released in
  // the frame it was pressed lifts one frame later, so the press is seen.
  void Press(int finger, glm::vec2 screen);
  void Move(int finger, glm::vec2 screen);
  void Release(int finger, glm::vec2 screen, bool canceled = false);
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void Wheel(float steps);
  void Gyro(bool available, glm::vec3 rate);
  void Text(const std::string& utf8);
  void Backspace();
  void Hover(glm::vec2 screen, bool inside = true);
  // The device's notices: focus lost lifts every finger, as on a phone.
  void Focus(bool focused);
  void Pause(bool paused);
  void RequestQuit();

  // Draws the current frame offscreen at the screen's size; null, with a message, when this
  // machine cannot draw (no OpenGL ES).
  std::optional<Image> Capture(std::string* error = nullptr);
  // The same, written to a PNG file.
  bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr);
  Renderer* renderer();  // null until the first picture

  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& openedPages() const { return opened_; }

 private:
  struct Event {
    int pressFinger = -1;    // the finger this event presses, if it does
    int releaseFinger = -1;  // the finger it moves or lifts, if any
    std::function<void(Input&)> apply;
  };
  void Queue(Event e) { queue_.push_back(std::move(e)); }
  bool StartDrawing(std::string* error);
  void WaitForFrameTime();

  int fps_;
  glm::ivec2 size_;
  bool realTime_;
  std::chrono::steady_clock::time_point paceStart_;
  long paceFrames_ = 0;  // frames run since paceStart_
  Orientation orientation_ = Orientation::Landscape;
  long frames_ = 0;
  bool quit_ = false;
  Application* app_ = nullptr;  // the one being stepped, for notices
  std::vector<Event> queue_;
  int vibrations_ = 0;
  std::vector<std::string> opened_;
  std::function<void()> beforeFrame_;
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace sg
