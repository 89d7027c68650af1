/*
 * Runs an animator built from YAML through its states, checking the keyed values, the events it
 * sends and the transitions it takes. The fixture makes a Cat with a Tail child for the tracks to
 * move and a component that records each event, then fills the animator's fields from the parsed
 * map.
 */
#include <gtest/gtest.h>

#include "../test_app.h"
#include "engine/animation/animator.h"
#include "engine/animation/install.h"
#include "engine/scene/component.h"
#include "engine/scene/content.h"

namespace sg {
namespace {

struct Cue : Component {
  std::vector<std::string> heard;
  void Hear(std::string what) { heard.push_back(what); }
  // The clips' events call this by its name in the YAML, so the registered name and the name in
  // the events must match.
  static void Describe(Schema<Cue>& s) { s.Operation("Hear", &Cue::Hear); }
};

// The animator as a scene would write it, built from YAML.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallAnimation(t.app);
    auto parsed = ParseYaml(R"(
start: Idle
states:
  Idle: {length: 1, loop: true, tracks: [{object: Tail, property: rotation, keys: [[0, 0], [0.5, 10], [1, 0]]}],
         events: [[0.5, Hear, wag]]}
  Wave: {length: 0.5, tracks: [{property: position, keys: [[0, [0, 0]], [0.5, [0, 2]]]}],
         events: [[0.5, Hear, waved]]}
  Sad: {length: 1, tracks: [{object: Tail, property: active, keys: [[0, false]]}]}
transitions:
  - {from: Idle, to: Wave, trigger: Wave}
  - {from: Wave, to: Idle, exit: true}
  - {from: any, to: Sad, bool: IsSad}
)",
                            "cat.yaml", nullptr);
    ASSERT_TRUE(parsed);
    Object& cat = t.app.CreateObject("Cat");
    t.app.CreateObject("Tail", &cat);
    cue = &cat.Add<Cue>();
    // Build the animator the way the scene loader does: fields first, then wake.
    t.app.BeginBuild();
    animator = &cat.Add<Animator>();
    NullResolver r;
    // Each top-level YAML key must be the name of an animator field, since the result of the
    // lookup is used unchecked.
    for (auto& [k, v] : parsed->AsMap()) animator->type().FindField(k)->set(*animator, v, r);
    t.app.EndBuild(&cat);
  }
  test::TestApp t;
  Animator* animator = nullptr;
  Cue* cue = nullptr;
};

TEST_F(AnimatorTest, LoopsKeysAndFiresEventsEachLap) {
  EXPECT_EQ(animator->state(), "Idle");
  t.Seconds(0.25);
  // Half way between the keys 0 at 0 s and 10 at 0.5 s. The tolerance allows for a frame, about
  // 0.33 degrees at this speed.
  EXPECT_NEAR(t.app.Find("Cat/Tail")->transform().localEulerAngles().z, 5, 0.5);
  t.Seconds(2.0);
  // 2.25 s have run: the event at 0.5 s into each one-second lap fell at 0.5 and 1.5 s, and the
  // third is due at 2.5 s.
  EXPECT_EQ(cue->heard, (std::vector<std::string>{"wag", "wag"}));
}

TEST_F(AnimatorTest, TriggersExitTimeAndBooleansSwitchStates) {
  animator->SetTrigger("Wave");
  t.Frames(1);
  EXPECT_EQ(animator->state(), "Wave");
  t.Seconds(0.6);
  EXPECT_EQ(animator->state(), "Idle");  // back once the wave has played
  // The event sits at the very end of the state, so leaving by exit time must not swallow it.
  EXPECT_EQ(cue->heard.back(), "waved");
  // Idle has no track for the Cat's position, so the last key of Wave stays in place.
  EXPECT_FLOAT_EQ(t.app.Find("Cat")->transform().localPosition().y, 2);
  animator->SetBool("IsSad", true);
  t.Frames(2);
  EXPECT_EQ(animator->state(), "Sad");
  EXPECT_FALSE(t.app.Find("Cat/Tail")->activeSelf());
}

}  // namespace
}  // namespace sg
