// The console game's cat: how high and how long its jumps rise, the hop of an early release,
// landing hard, sliding down a wall and kicking off it, and the relay of the console's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/install.h"
#include "levels/chapter4/platformer/simple_player.h"
#include "platformer_fixture.h"

namespace sg {
namespace {

using test::Feet;

constexpr double kStep = 0.02;  // one frame, one physics step

struct Cat : test::PlatformerWorld {
  Controller2D* body = nullptr;
  SimplePlayer* player = nullptr;
  SimplePlayerInput* relay = nullptr;

  explicit Cat(glm::vec2 feet) {
    InstallAnimation(t.app);
    body = &Body(feet);
    player = &body->object().Add<SimplePlayer>();
    relay = &body->object().Add<SimplePlayerInput>();
    Listen("Land");
    Listen("Kick");
  }
  void Frames(int n) { t.Frames(n, kStep); }
  void Press() {
    relay->SetJumpButtonOn(true);
    Frames(1);
  }
  void Release() {
    relay->SetJumpButtonOn(false);
    Frames(1);
  }
  int Heard(const std::string& name) const {
    return int(std::count(heard.begin(), heard.end(), name));
  }
};

void Floor(test::PlatformerWorld& w) { w.Box("Floor", {0, -0.5f}, {20, 1}, "Ground"); }

TEST(SimplePlayer, GravityAndJumpSpeedsFollowFromHeightAndTime) {
  Cat cat({0, 0});
  cat.Frames(1);
  EXPECT_FLOAT_EQ(cat.player->gravity, -12.5f);
  EXPECT_NEAR(cat.player->maxJumpVelocity, 5, 1e-5);
  EXPECT_NEAR(cat.player->minJumpVelocity, 3.5355339f, 1e-5);
  EXPECT_NEAR(cat.player->JumpTurnVelocity, 3.75f, 1e-5);
}

TEST(SimplePlayer, JumpHeightsAndTimesToTheTop) {
  struct Jump {
    const char* what;
    int releaseAfter;  // frames the button is held; -1 keeps it held
    float low, high;   // the top of the jump above the floor
    float apexTime;    // when it is reached, seconds (0: not checked)
    bool turnShown;    // the turn animation may still show
  } jumps[] = {
      {"held: a full jump of one unit in 0.4 s", -1, 0.93f, 1.0f, 0.4f, true},
      {"released at once: the shortest hop of half a unit", 1, 0.45f, 0.6f, 0, false},
      {"released after the top: changes nothing", 30, 0.93f, 1.0f, 0.4f, true},
  };
  for (const Jump& j : jumps) {
    SCOPED_TRACE(j.what);
    Cat cat({0, 0});
    Floor(cat);
    cat.Frames(5);
    ASSERT_TRUE(cat.body->collisions.below);
    cat.Press();
    float top = 0, topTime = 0;
    bool turn = false;
    for (int f = 1; f < 60; ++f) {
      if (f == j.releaseAfter) cat.relay->SetJumpButtonOn(false);
      cat.Frames(1);
      if (f == j.releaseAfter) turn = cat.player->IsJumpTurn;
      if (Feet(*cat.body).y > top) top = Feet(*cat.body).y, topTime = float(f) * float(kStep);
    }
    EXPECT_GE(top, j.low);
    EXPECT_LE(top, j.high);
    if (j.apexTime > 0) EXPECT_NEAR(topTime, j.apexTime, 0.041f);
    if (j.releaseAfter > 0 && j.releaseAfter < 20) EXPECT_EQ(turn, j.turnShown);
    EXPECT_NEAR(Feet(*cat.body).y, 0, 1e-3);  // back on the floor
    EXPECT_EQ(cat.Heard("Kick"), 1);
  }
}

TEST(SimplePlayer, HoldingTheButtonJumpsOnce) {
  Cat cat({0, 0});
  Floor(cat);
  cat.Frames(5);
  cat.Press();
  cat.Frames(80);
  EXPECT_NEAR(Feet(*cat.body).y, 0, 1e-3);
  EXPECT_EQ(cat.Heard("Kick"), 1);
  cat.Release();
  cat.Press();
  EXPECT_EQ(cat.Heard("Kick"), 2);
}

TEST(SimplePlayer, AHardLandingIsHeardAGentleStepIsNot) {
  for (float drop : {2.0f, 0.1f}) {
    SCOPED_TRACE(drop);
    Cat cat({0, drop});
    Floor(cat);
    cat.Frames(100);
    EXPECT_EQ(cat.Heard("Land"), drop > 1 ? 1 : 0);
  }
}

TEST(SimplePlayer, RunsToFullSpeedAndStopsAgainstAWall) {
  Cat cat({0, 0});
  Floor(cat);
  cat.Box("Wall", {3, 1}, {1, 2}, "Ground");
  cat.Frames(3);
  cat.relay->SetDirection({1, 0});
  cat.Frames(9);  // the pad reaches the cat after this frame's step, then 0.16 s of steps
  EXPECT_FLOAT_EQ(cat.player->velocity.x, 3.5f);
  cat.Frames(60);
  EXPECT_FLOAT_EQ(cat.player->velocity.x, 0);
  EXPECT_NEAR(cat.body->transform().position().x, 2.5f - 0.225f, 1e-3);
}

// A cat in the air beside a tall wall on one side.
struct WallCase {
  const char* what;
  float wallX;     // the wall's middle; its face is 0.5 nearer the cat
  float push;      // the pad toward the wall
  glm::vec2 kick;  // the velocity a jump press gives
};

TEST(SimplePlayer, SlidesDownAWallAndKicksOffAwayFromIt) {
  WallCase cases[] = {
      {"a wall on the left", -0.725f, -1, {8, 8}},
      {"a wall on the right", 0.725f, 1, {-8, 8}},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.what);
    Cat cat({0, 6});
    Floor(cat);
    cat.Box("Wall", {c.wallX, 5}, {1, 10}, "Ground");
    cat.relay->SetDirection({c.push, 0});
    cat.Frames(40);
    EXPECT_TRUE(cat.player->wallSliding);
    EXPECT_FLOAT_EQ(cat.player->velocity.y, -1);  // the slide's cap
    cat.Press();
    EXPECT_FLOAT_EQ(cat.player->velocity.x, c.kick.x);
    EXPECT_FLOAT_EQ(cat.player->velocity.y, c.kick.y);
    EXPECT_EQ(cat.Heard("Kick"), 1);
  }
}

TEST(SimplePlayer, LettingGoOfAWallKeepsTheSlideAFifthOfASecond) {
  Cat cat({0, 8});
  cat.Box("Wall", {0.725f, 5}, {1, 10}, "Ground");
  cat.relay->SetDirection({1, 0});
  cat.Frames(30);
  ASSERT_TRUE(cat.player->wallSliding);
  cat.relay->SetDirection({0, 0});
  cat.Frames(10);  // 0.2 s
  EXPECT_TRUE(cat.player->wallSliding);
  cat.Frames(3);
  EXPECT_FALSE(cat.player->wallSliding);
}

TEST(SimplePlayerInput, ASwitchedOffRelayIgnoresTheConsoleAndKeepsAWaitingPress) {
  Cat cat({0, 0});
  Floor(cat);
  cat.Frames(5);
  cat.relay->SetJumpButtonOn(true);
  cat.relay->SetEnabled(false);
  cat.relay->SetDirection({1, 0});
  cat.relay->SetJumpButtonOn(false);  // not heard: the press still waits
  cat.Frames(5);
  EXPECT_EQ(cat.Heard("Kick"), 0);
  EXPECT_EQ(cat.relay->direction, glm::vec2(0));
  cat.relay->SetEnabled(true);
  cat.Frames(1);
  EXPECT_EQ(cat.Heard("Kick"), 1);
}

}  // namespace
}  // namespace sg
