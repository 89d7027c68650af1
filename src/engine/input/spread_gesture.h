// Two fingers spreading apart or pinching together, as screen pixels per frame. On a phone it is
// two touches that both moved this frame; on a desktop the mouse wheel stands in for them: each
// step forward plays as a short spread over the next frames (backward, a pinch), so that a turn
// of the wheel opens about as far as a hand would, at any frame rate.
#pragma once

#include "engine/input/input.h"

namespace sg {

// The change of distance between exactly two touches that both moved this frame, measured from
// where each stood the frame before; 0 for any other hand.
float TwoFingerSpread(const Input& input);

class SpreadGesture {
 public:
  static constexpr double kWheelStepSeconds = 0.1;  // how long one wheel step spreads
  static constexpr float kWheelSpeed = 600;         // pixels per second while it does

  // This frame's spread: positive apart, negative together, 0 when the hand is still. Fingers
  // on the screen take precedence over the wheel, which then waits.
  float Step(const Input& input, double deltaTime);

 private:
  double wheelLeft_ = 0;  // seconds of wheel spread still to play; negative for a pinch
};

}  // namespace sg
