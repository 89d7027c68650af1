/*
 * Checks the tween calls for moving, scaling, colouring and driving a plain value, all on one box
 * in a test app. Each test starts a tween, lets a set stretch of time pass and compares the box
 * with the value worked out for that moment. Small components stand in for something tintable and
 * for the receiver of completion calls.
 */
#include <gtest/gtest.h>

#include "../test_app.h"
#include "engine/animation/install.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"

namespace sg {
namespace {

struct Paint : Component, Tintable {
  glm::vec4 colour{1};
  glm::vec4 tint() const override { return colour; }
  void SetTint(const glm::vec4& c) override { colour = c; }
};

struct Listener : Component {
  int done = 0;
  std::string word;
  void Done() { ++done; }
  void DoneWith(std::string w) { word = w; }
  // Tweens name their completion call as text, so only operations registered here can be reached.
  static void Describe(Schema<Listener>& s) {
    s.Operation("Done", &Listener::Done);
    s.Operation("DoneWith", &Listener::DoneWith);
  }
};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { InstallAnimation(t.app); }
  // Members are built in this order: the box is created by the app inside t, so t has to come
  // first.
  test::TestApp t;
  Object& box = t.app.CreateObject("Box");
};

TEST_F(TweenTest, DefaultsToEaseOutExpoOverOneSecond) {
  MoveTo(box, {10, 0, 0});
  t.Seconds(0.5);
  // easeOutExpo at half time is 1 - 2^-5 of the way.
  EXPECT_NEAR(box.transform().position().x, 10 * (1 - std::pow(2, -5)), 0.05);
  t.Seconds(0.6);
  EXPECT_FLOAT_EQ(box.transform().position().x, 10);
  EXPECT_EQ(CountTweens(box), 0);
}

TEST_F(TweenTest, SpeedDelayAndMoveByInOwnAxes) {
  box.transform().SetLocalEulerAngles({0, 0, 90});
  // Two units at a speed of 1 take 2 s, and the delay adds one: the move runs from 1 s to 3 s,
  // whatever the default time is.
  MoveBy(box, {2, 0, 0}, {.speed = 1, .delay = 1s, .ease = Ease::Linear});
  t.Seconds(1.0);
  EXPECT_NEAR(box.transform().position().y, 0, 1e-4);
  t.Seconds(1.0);
  EXPECT_NEAR(box.transform().position().y, 1, 0.02);  // own x axis points up after the turn
  t.Seconds(1.1);
  EXPECT_NEAR(box.transform().position().y, 2, 1e-4);
}

TEST_F(TweenTest, ANewTweenOfOneKindReplacesTheRunningOne) {
  MoveTo(box, {10, 0, 0}, {.ease = Ease::Linear});
  ScaleTo(box, {2, 2, 2});
  t.Seconds(0.5);
  MoveTo(box, {0, 5, 0}, {.time = 0.5s, .ease = Ease::Linear});
  EXPECT_EQ(CountTweens(box), 2);  // the new move and the scale
  // 1.1 s in all, past the 1 s end of the first move and of the scale. Had that move lived on, it
  // would have left x at 10.
  t.Seconds(0.6);
  // The first move is gone: nothing pulls the box on towards x = 10.
  EXPECT_EQ(box.transform().position(), glm::vec3(0, 5, 0));
  EXPECT_EQ(box.transform().localScale(), glm::vec3(2));
}

TEST_F(TweenTest, ColourReachesChildrenAndCompletionIsSentByName) {
  // The box is white and opaque, the child red. Half way, the box's alpha has gone from 1 to 0.5
  // and the child's green from 0 to 0.5.
  auto& own = box.Add<Paint>();
  Object& child = t.app.CreateObject("Child", &box);
  auto& childPaint = child.Add<Paint>();
  childPaint.colour = {1, 0, 0, 1};
  auto& listener = box.Add<Listener>();
  ColorTo(box, {1, 1, 1, 0}, {.time = 1s, .ease = Ease::Linear, .onComplete = "Done"});
  t.Seconds(0.5);
  EXPECT_NEAR(own.colour.a, 0.5, 0.02);
  EXPECT_NEAR(childPaint.colour.g, 0.5, 0.02);  // each from its own colour
  t.Seconds(0.6);
  EXPECT_EQ(childPaint.colour, glm::vec4(1, 1, 1, 0));
  // One tween tints two objects, yet completion is reported once.
  EXPECT_EQ(listener.done, 1);

  ScaleTo(box, {0, 0, 0}, {.time = 0.1s, .onComplete = "DoneWith", .onCompleteParams = "gone"});
  t.Seconds(0.2);
  EXPECT_EQ(listener.word, "gone");
}

TEST_F(TweenTest, AColourStepMovesByTheFramesShareOfItsTime) {
  auto& own = box.Add<Paint>();
  // The step takes its share from the length of the last frame, so one has to pass before the
  // call.
  t.Frames(1);  // a frame of 1/60 s has passed
  ColorStep(box, {1, 1, 1, 0}, 1s);
  EXPECT_NEAR(own.colour.a, 1 - 1.0 / 60, 1e-4);  // a nudge, not a fade
  t.Seconds(0.5);
  EXPECT_NEAR(own.colour.a, 1 - 1.0 / 60, 1e-4);  // and nothing goes on by itself
  ColorStep(box, {1, 1, 1, 0}, 0s);
  EXPECT_EQ(own.colour.a, 0);  // no time: all the way at once
}

TEST_F(TweenTest, LoopsAndPingPongsUntilStopped) {
  auto h = ValueTo(box, 0.f, 1.f, [&](float v) { box.transform().SetLocalPosition({v, 0, 0}); },
                   {.time = 1s, .ease = Ease::Linear, .loop = LoopType::PingPong});
  t.Seconds(1.5);
  // The value reaches 1 at 1 s and turns round, so 1.5 s finds it at 0.5 and 1.95 s at about 0.05.
  EXPECT_NEAR(box.transform().localPosition().x, 0.5, 0.03);  // on its way back
  t.Seconds(0.45);
  EXPECT_LT(box.transform().localPosition().x, 0.1);
  EXPECT_TRUE(h.Running());
  h.Stop();
  t.Frames(1);
  EXPECT_EQ(CountTweens(box), 0);
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweens) {
  MoveTo(box, {1, 0, 0}, {.time = 0.5s});
  t.app.clock().timeScale = 0;
  // Twice the tween's own time goes by, and still the box has not moved at all.
  t.Seconds(1);
  EXPECT_EQ(box.transform().position().x, 0);
}

TEST_F(TweenTest, ADestroyedObjectTakesItsTweensAlong) {
  auto h = MoveTo(box, {1, 0, 0});
  Destroy(&box);
  // From here on only the handle is asked, which must still answer once the box is gone.
  t.Frames(2);
  EXPECT_FALSE(h.Running());
}

}  // namespace
}  // namespace sg
