#include "engine/input/spread_gesture.h"

#include <gtest/gtest.h>

namespace sg {
namespace {

// Two fingers 100 px apart, pressed in one frame; the next frame moves them as given.
Input TwoFingers(glm::vec2 moveA, glm::vec2 moveB) {
  Input in;
  in.PressFinger(0, {100, 100});
  in.PressFinger(1, {200, 100});
  in.BeginFrame();
  if (moveA != glm::vec2(0)) in.MoveFinger(0, glm::vec2(100, 100) + moveA);
  if (moveB != glm::vec2(0)) in.MoveFinger(1, glm::vec2(200, 100) + moveB);
  return in;
}

TEST(SpreadGesture, TwoMovingFingersMeasureTheChangeOfTheirDistance) {
  struct Case {
    const char* hand;
    glm::vec2 a, b;
    float spread;
  };
  const Case cases[] = {
      {"apart", {-10, 0}, {10, 0}, 20},
      {"together", {10, 0}, {-15, 0}, -25},
      {"side by side, same distance", {0, 30}, {0, 30}, 0},
      {"one finger still", {-10, 0}, {0, 0}, 0},  // both must move
  };
  for (const Case& c : cases) {
    Input in = TwoFingers(c.a, c.b);
    EXPECT_NEAR(TwoFingerSpread(in), c.spread, 1e-3) << c.hand;
  }
  Input one;
  one.PressFinger(0, {0, 0});
  one.BeginFrame();
  one.MoveFinger(0, {50, 0});
  EXPECT_EQ(TwoFingerSpread(one), 0) << "one finger";
}

TEST(SpreadGesture, AWheelStepPlaysAsAShortSpreadAtAnyFrameRate) {
  for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
    SpreadGesture g;
    Input in;
    in.AddWheel(3);
    float total = 0;
    int spreading = 0;
    for (int frame = 0; frame < 200; ++frame) {
      float s = g.Step(in, dt);
      EXPECT_GE(s, 0);
      if (s > 0.1f) ++spreading;
      total += s;
      in.BeginFrame();
    }
    EXPECT_NEAR(total, 3 * SpreadGesture::kWheelStepSeconds * SpreadGesture::kWheelSpeed, 1e-2);
    EXPECT_NEAR(spreading * dt, 3 * SpreadGesture::kWheelStepSeconds, dt + 1e-9) << dt;
  }
  SpreadGesture g;  // backwards is a pinch, and a still wheel is nothing
  Input in;
  in.AddWheel(-1);
  EXPECT_LT(g.Step(in, 0.02), -0.1f);
  in.BeginFrame();
  for (int i = 0; i < 10; ++i) g.Step(in, 0.02);
  EXPECT_EQ(g.Step(in, 0.02), 0);
}

TEST(SpreadGesture, FingersOnTheGlassComeBeforeTheWheel) {
  SpreadGesture g;
  Input in = TwoFingers({-5, 0}, {5, 0});
  in.AddWheel(-2);  // the pinch of the wheel waits for the fingers to lift
  EXPECT_NEAR(g.Step(in, 0.02), 10, 1e-3);
}

}  // namespace
}  // namespace sg
