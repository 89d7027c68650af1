/*
 * Runs coroutine routines on a Stage component in a test application and reads the notes they
 * leave to check when each step happened. StartRoutine runs a body at once as far as its first
 * wait; t.Seconds and t.Frames then advance the application so that waits can end. The tests cover
 * waits in game time, on a condition and on a child routine, then the ways a routine ends early:
 * through its object, its own handle, a scene load or an exception.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "test_app.h"

namespace sg {
namespace {

// Records what its routines did, in order.
struct Stage : Component {
  std::vector<std::string> notes;
  bool flag = false;

  Routine Countdown() {
    notes.push_back("start");
    co_await Wait(1s);
    notes.push_back("1s");
    co_await Until([this] { return flag; });
    notes.push_back("flag");
    co_await Child();
    notes.push_back("after child");
  }
  Routine Child() {
    notes.push_back("child");
    co_await NextFrame();
    notes.push_back("child done");
  }
  Routine DestroySelf() {
    Destroy(&object());
    co_await NextFrame();
    notes.push_back("never");
  }
  Routine StopSelf(RoutineHandle* self) {
    co_await NextFrame();
    self->Stop();
    co_await NextFrame();
    notes.push_back("never");
  }
  Routine LoadsScene() {
    app().LoadScene("Next");
    co_await NextFrame();
    notes.push_back("never");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken prop");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  test::TestApp t;
  Stage& stage = t.app.CreateObject("Stage").Add<Stage>();
};

TEST_F(RoutineTest, WaitsInGameTimeForConditionsAndChildren) {
  stage.StartRoutine(stage.Countdown());
  EXPECT_EQ(stage.notes, std::vector<std::string>{"start"});
  // 0.9 s falls short of the 1 s wait and the next 0.2 s passes it, so no check depends on the
  // frame that lands exactly on 1 s.
  t.Seconds(0.9);
  EXPECT_EQ(stage.notes.size(), 1u);
  t.Seconds(0.2);
  EXPECT_EQ(stage.notes.back(), "1s");
  t.Frames(5);
  EXPECT_EQ(stage.notes.back(), "1s");
  stage.flag = true;
  t.Frames(1);
  EXPECT_EQ(stage.notes.back(), "child");
  t.Frames(1);
  // The parent carries on in the very frame the child ends.
  EXPECT_EQ(stage.notes, (std::vector<std::string>{"start", "1s", "flag", "child", "child done",
                                                   "after child"}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeWaits) {
  stage.StartRoutine(stage.Countdown());
  t.app.clock().timeScale = 0;
  t.Seconds(5);
  EXPECT_EQ(stage.notes.size(), 1u);
  t.app.clock().timeScale = 1;
  t.Seconds(1.1);
  EXPECT_EQ(stage.notes.back(), "1s");
}

TEST_F(RoutineTest, EndsWhenItsObjectIsSwitchedOffOrDestroyed) {
  auto h = stage.StartRoutine(stage.Countdown());
  stage.object().SetActive(false);
  EXPECT_FALSE(h.Running());
  stage.object().SetActive(true);
  // Two seconds outlast the 1 s wait, so a routine revived by switching the object on again would
  // have added a second note.
  t.Seconds(2);
  EXPECT_EQ(stage.notes.size(), 1u);

  Ref<Stage> ref(stage);
  stage.StartRoutine(stage.DestroySelf());
  t.Frames(3);
  EXPECT_FALSE(ref);
}

TEST_F(RoutineTest, StoppingItselfEndsIt) {
  RoutineHandle h;
  // StopSelf gets the address of h before h is assigned. That works because its body suspends at
  // NextFrame before it uses the pointer, and h is filled by the time it resumes.
  h = stage.StartRoutine(stage.StopSelf(&h));
  t.Frames(4);
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(stage.notes.empty());
}

TEST_F(RoutineTest, LoadingASceneFromARoutineEndsIt) {
  bool built = false;
  t.app.SetSceneBuilder([&](Application&, Scene& s, std::string_view name) {
    built = name == "Next";
    s.CreateObject("Fresh");
    return built;
  });
  Ref<Stage> ref(stage);
  stage.StartRoutine(stage.LoadsScene());
  t.Frames(3);
  EXPECT_TRUE(built);
  EXPECT_FALSE(ref);
  EXPECT_NE(t.app.Find("Fresh"), nullptr);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
  log::SetEcho(false);
  int before = log::ErrorCount();
  auto h = stage.StartRoutine(stage.Throws());
  stage.StartRoutine(stage.Countdown());
  t.Seconds(1.1);
  log::SetEcho(true);
  EXPECT_EQ(log::ErrorCount(), before + 1);
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(stage.notes.back(), "1s");
}

}  // namespace
}  // namespace sg
