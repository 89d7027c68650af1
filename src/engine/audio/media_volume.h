// The game's own media volume, 0 to 1, as a phone's volume keys set it: it scales everything the
// game plays, and never touches the system's volume. The desktop's + and - keys move it.
#pragma once

namespace sg {

class MediaVolume {
 public:
  static constexpr int kSteps = 15;  // a phone's media volume has fifteen steps
  float value() const { return value_; }
  void Set(float v);
  void StepUp() { Set(value_ + 1.f / kSteps); }
  void StepDown() { Set(value_ - 1.f / kSteps); }
  // Real seconds since it last changed (the overlay shows for a moment after a change).
  double changedAt() const { return changedAt_; }
  void MarkChanged(double now) { changedAt_ = now; }

 private:
  float value_ = 1;
  double changedAt_ = -1e9;
};

}  // namespace sg
