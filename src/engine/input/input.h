// The input state of one frame: touches with phases, keys, the wheel, the gyroscope and typed
// text. Hosts fill it before the frame; game code reads it.
#pragma once

#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

namespace sg {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};       // screen pixels, origin bottom left, y up
  glm::vec2 deltaPosition{0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// Keys by name, as SDL names them in lower case: "a", "space", "return", "left", "f1", "+", "-".
class Input {
 public:
  // ---- Read by game code
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return int(touches_.size()); }
  const Touch* touch(int index) const {
    return index >= 0 && index < touchCount() ? &touches_[index] : nullptr;
  }
  bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
  bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
  // Named virtual buttons, each held while any of its keys is: "Jump" is the space bar.
  bool GetButton(const std::string& button) const;
  float wheel() const { return wheel_; }  // steps this frame; two fingers spreading is positive
  glm::vec3 gyroRotationRate() const { return gyro_; }  // rad/s about x, y, z
  bool gyroAvailable() const { return gyroAvailable_; }
  bool gyroEnabled = false;
  const std::string& typedText() const { return typed_; }
  int backspaces() const { return backspaces_; }
  glm::vec2 hoverPosition() const { return hover_; }  // pointer without a press (desktop)
  bool hovering() const { return hovering_; }

  // ---- Written by hosts, between frames
  void BeginFrame();  // ends last frame's ended touches, clears per-frame events
  void PressFinger(int finger, glm::vec2 pos);
  void MoveFinger(int finger, glm::vec2 pos);
  void ReleaseFinger(int finger, glm::vec2 pos, bool canceled = false);
  void CancelAll();  // focus lost: every finger lifts, canceled
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void AddWheel(float steps) { wheel_ += steps; }
  void SetGyro(bool available, glm::vec3 rate) {
    gyroAvailable_ = available;
    gyro_ = rate;
  }
  void TypeText(const std::string& utf8) { typed_ += utf8; }
  void Backspace() { ++backspaces_; }
  void SetHover(glm::vec2 pos, bool inside) {
    hover_ = pos;
    hovering_ = inside;
  }

 private:
  Touch* Find(int finger);
  std::vector<Touch> touches_;
  std::set<std::string> held_, down_;
  float wheel_ = 0;
  glm::vec3 gyro_{0};
  bool gyroAvailable_ = false;
  std::string typed_;
  int backspaces_ = 0;
  glm::vec2 hover_{0};
  bool hovering_ = false;
};

}  // namespace sg
