/*
 * Measures a pinch from two touches and their deltas, or plays one from a store of seconds that
 * wheel turns fill and frame time drains.
 */
#include "engine/input/spread_gesture.h"

#include <algorithm>
#include <cmath>

namespace sg {

float TwoFingerSpread(const Input& input) {
  if (input.touchCount() != 2) return 0;
  const Touch& a = *input.touch(0);
  const Touch& b = *input.touch(1);
  if (a.phase != TouchPhase::Moved || b.phase != TouchPhase::Moved) return 0;
  float now = glm::length(a.position - b.position);
  float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
  return now - before;
}

float SpreadGesture::Step(const Input& input, double deltaTime) {
  // Turning the wheel back drops what is left of the other way: the hand changed its mind.
  if (input.wheel() * wheelLeft_ < 0) wheelLeft_ = 0;
  wheelLeft_ += input.wheel() * kWheelStepSeconds;
  if (input.touchCount() >= 2) return TwoFingerSpread(input);
  if (wheelLeft_ == 0 || deltaTime <= 0) return 0;
  // The last frame plays only what is left: one step stores 0.1 s, so frames of 0.04 s give 24, 24
  // and 12 pixels.
  double played = std::min(deltaTime, std::abs(wheelLeft_));
  double sign = wheelLeft_ > 0 ? 1 : -1;
  wheelLeft_ -= sign * played;
  if (std::abs(wheelLeft_) < 1e-9) wheelLeft_ = 0;
  return float(sign * played * kWheelSpeed);
}

}  // namespace sg
