// The console game's ray-cast movement: a table of bodies stepped into walls, slopes, one-way
// platforms, ice and ceilings; the ray counts of small boxes; riders of a falling platform.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "levels/chapter4/platformer/platform_controller.h"
#include "platformer_fixture.h"

namespace sg {
namespace {

using test::Feet;
using test::PlatformerWorld;

// One row of the table: build sets up the surroundings, the body is placed with its feet at the
// given point, the same step is repeated, and expect judges the flags of the last step and the
// final position.
struct Case {
  const char* what;
  std::function<void(PlatformerWorld&)> build;  // the world around the body
  glm::vec2 feet;                               // where the body stands
  glm::vec2 move;                               // one step asked for
  int steps;                                    // that many times
  std::function<void(const Controller2D&, glm::vec2 feetAfter)> expect;
};

// Ground whose top is at y = 0 from x = -5 to 5.
void Floor(PlatformerWorld& w) { w.Box("Floor", {0, -0.5f}, {10, 1}); }

TEST(Controller2D, StepsAgainstWallsSlopesOneWayIceAndCeilings) {
  Case cases[] = {
      {"falls onto the floor and stops on it",
       Floor,
       {0, 0.3f},
       {0, -0.1f},
       10,
       [](const Controller2D& c, glm::vec2 f) {
         // Ten steps ask for a fall of 1.0 but only 0.3 is free, so the later steps press against
         // the floor and must still report it.
         EXPECT_TRUE(c.collisions.below);
         EXPECT_NEAR(f.y, 0, 1e-4);
       }},
      {"standing still against a wall on the facing side feels it",
       [](PlatformerWorld& w) {
         Floor(w);
         // The wall's left face is at 0.725 - 0.5 = 0.225, exactly the body's half width, so the
         // two touch without any sideways step being asked for.
         w.Box("Wall", {0.725f, 1}, {1, 2}, "Ground");
       },
       {0, 0},
       {0, -0.01f},
       1,
       [](const Controller2D& c, glm::vec2) {
         EXPECT_TRUE(c.collisions.right);
         EXPECT_TRUE(c.collisions.wallright);
         EXPECT_EQ(c.collisions.wallrightobj->name(), "Wall");
       }},
      {"a box without a wall tag stops the body but is no wall",
       [](PlatformerWorld& w) {
         Floor(w);
         w.Box("Crate", {1, 0.5f}, {0.5f, 1});
       },
       {0, 0},
       {0.1f, -0.01f},
       10,
       [](const Controller2D& c, glm::vec2 f) {
         EXPECT_TRUE(c.collisions.right);
         // The tag decides what counts as a wall. This crate has none, while boxes tagged "Ground"
         // or "shugan" in the other rows do set the wall flags.
         EXPECT_FALSE(c.collisions.wallright);
         // The crate's left face is at 0.75 and the body's half width is 0.225, so the centre
         // stops at 0.525 although the steps ask for 1.0.
         EXPECT_NEAR(f.x, 1 - 0.25f - 0.225f, 1e-3);
       }},
      {"a wall on the left while moving left",
       [](PlatformerWorld& w) {
         Floor(w);
         w.Box("Wall", {-1, 1}, {0.5f, 2}, "shugan");
       },
       {0, 0},
       {-0.1f, -0.01f},
       10,
       [](const Controller2D& c, glm::vec2) {
         // The wall's right face is at -0.75, so the body stops at about -0.525, well before the
         // ten steps are used up.
         EXPECT_TRUE(c.collisions.left);
         EXPECT_TRUE(c.collisions.wallleft);
         EXPECT_EQ(c.collisions.faceDir, -1);
       }},
      {"climbs a 45 degree slope: the step goes up along it",
       [](PlatformerWorld& w) {
         Floor(w);
         w.Ramp("Ramp", {0.5f, 0}, 45, 2);
       },
       {0.2f, 0},
       {0.05f, -0.01f},
       20,
       [](const Controller2D& c, glm::vec2 f) {
         EXPECT_TRUE(c.collisions.climbingSlope);
         EXPECT_TRUE(c.collisions.below);
         EXPECT_NEAR(c.collisions.slopeAngle, 45, 0.01);
         EXPECT_GT(f.y, 0.3f);  // up the ramp, by about sin 45 of each step
         // The stored amount is the step as it was asked for, 0.05, not the 0.035 or so that is
         // left sideways once the slope has turned it upward.
         EXPECT_NEAR(c.collisions.moveAmountOld.x, 0.05f, 1e-6);
       }},
      {"climbs a 60 degree slope, the steepest that can be walked",
       [](PlatformerWorld& w) {
         Floor(w);
         // Slightly under 60, so that rounding in the measured angle cannot push the ramp over the
         // limit.
         w.Ramp("Ramp", {0.5f, 0}, 59.9f, 1);
       },
       {0.2f, 0},
       {0.05f, -0.01f},
       20,
       [](const Controller2D& c, glm::vec2 f) {
         EXPECT_TRUE(c.collisions.climbingSlope);
         EXPECT_GT(f.y, 0.3f);
       }},
      {"a 70 degree slope is a wall",
       [](PlatformerWorld& w) {
         Floor(w);
         w.Ramp("Ramp", {0.5f, 0}, 70, 0.5f, "Ground");
       },
       {0.2f, 0},
       {0.05f, -0.01f},
       20,
       [](const Controller2D& c, glm::vec2 f) {
         // The same approach as on the gentler ramps, but here the surface must block: no climb,
         // contact on the right, and feet still at floor height.
         EXPECT_FALSE(c.collisions.climbingSlope);
         EXPECT_TRUE(c.collisions.right);
         EXPECT_TRUE(c.collisions.wallright);
         EXPECT_NEAR(f.y, 0, 1e-3);
       }},
      {"walking down a 45 degree slope keeps to it",
       [](PlatformerWorld& w) { w.Ramp("Ramp", {0, 0}, 45, -3); },
       {-0.5f, 0.725f},
       {0.05f, -0.01f},
       10,
       [](const Controller2D& c, glm::vec2 f) {
         // The left corner starts at x = -0.5 - 0.225 = -0.725, where the slope y = -x is 0.725
         // high, so the body begins in contact and has to be held down as it moves right.
         EXPECT_TRUE(c.collisions.descendingSlope);
         EXPECT_TRUE(c.collisions.below);
         // Still on the slope: the trailing corner's height above it is nil.
         float ground = -(f.x - 0.225f);
         EXPECT_NEAR(f.y, ground, 0.02f);
       }},
      {"a 70 degree drop is not followed down",
       [](PlatformerWorld& w) { w.Ramp("Ramp", {0, 0}, 70, -1); },
       {-0.2f, 1.13f},
       {0.05f, -0.01f},
       1,
       [](const Controller2D& c, glm::vec2) { EXPECT_FALSE(c.collisions.descendingSlope); }},
      {"jumping up through a one-way platform is not blocked",
       [](PlatformerWorld& w) { w.Box("Ledge", {0, 0.8f}, {2, 0.1f}, "Through"); },
       {0, 0},
       {0, 0.1f},
       10,
       [](const Controller2D& c, glm::vec2 f) {
         EXPECT_FALSE(c.collisions.above);
         // The ledge spans 0.75 to 0.85. The feet end at 1, above all of it, so the whole body has
         // passed through without losing any of its ten steps.
         EXPECT_NEAR(f.y, 1, 1e-4);
       }},
      {"landing on a one-way platform from above",
       [](PlatformerWorld& w) { w.Box("Ledge", {0, -0.05f}, {2, 0.1f}, "Through"); },
       {0, 0.3f},
       {0, -0.1f},
       10,
       [](const Controller2D& c, glm::vec2 f) {
         // The tag that let the body pass upward must stop it here, with the ledge's top at y = 0.
         EXPECT_TRUE(c.collisions.below);
         EXPECT_NEAR(f.y, 0, 1e-4);
       }},
      {"walking into a one-way platform from the side passes",
       [](PlatformerWorld& w) {
         Floor(w);
         w.Box("Ledge", {1.5f, 0.25f}, {1, 0.1f}, "Through");
       },
       {0, 0},
       {0.1f, -0.01f},
       10,
       [](const Controller2D& c, glm::vec2 f) {
         EXPECT_FALSE(c.collisions.right);
         // The ledge begins at x = 1 and the body's right side ends at 1.225, so it is well inside
         // the ledge at the height of 0.2 to 0.3.
         EXPECT_NEAR(f.x, 1, 1e-4);
       }},
      {"landing on ice says so",
       [](PlatformerWorld& w) { w.Box("Ice", {0, -0.5f}, {4, 1}, "Ice"); },
       {0, 0.2f},
       {0, -0.1f},
       5,
       [](const Controller2D& c, glm::vec2) {
         EXPECT_TRUE(c.collisions.OnIce);
         EXPECT_EQ(c.collisions.standOnPlatform->name(), "Ice");
       }},
      {"a still body under a ceiling within the skin feels it above",
       [](PlatformerWorld& w) {
         Floor(w);
         // The row asks for a step of zero, so the contact has to be found without any upward
         // movement.
         w.Box("Ceiling", {0, 0.495f + 0.5f}, {2, 1});  // 0.005 into the body's top
       },
       {0, 0},
       {0, 0},
       1,
       [](const Controller2D& c, glm::vec2) { EXPECT_TRUE(c.collisions.above); }},
      {"nothing met: the step is made whole",
       [](PlatformerWorld&) {},
       {0, 0},
       {0.3f, -0.2f},
       1,
       [](const Controller2D& c, glm::vec2 f) {
         EXPECT_FALSE(c.collisions.below || c.collisions.left || c.collisions.right);
         EXPECT_NEAR(f.x, 0.3f, 1e-6);
         EXPECT_NEAR(f.y, -0.2f, 1e-6);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row keeps colliders and contact flags from leaking into the next one.
    PlatformerWorld w;
    c.build(w);
    Controller2D& body = w.Body(c.feet);
    w.t.Frames(1);  // measures the rays
    // Move is called directly with no frames between, so the result depends on the steps alone and
    // not on frame time.
    for (int i = 0; i < c.steps; ++i) body.Move(c.move, {0, 0}, false);
    c.expect(body, Feet(body));
  }
}

TEST(Controller2D, AStepCarriedByAPlatformCountsAsStanding) {
  PlatformerWorld w;
  Controller2D& c = w.Body({0, 5});
  w.t.Frames(1);
  // The flag says the body stands on something, and below is set although nothing lies beneath it
  // at y = 5. The next call, without the flag, clears it: contacts are worked out anew for each
  // step.
  c.Move({0, -0.01f}, true);
  EXPECT_TRUE(c.collisions.below);
  c.Move({0, -0.01f}, false);
  EXPECT_FALSE(c.collisions.below);
}

TEST(Controller2D, RayCountsAndSpacingsFromTheBox) {
  struct Size {
    glm::vec2 box;
    // Horizontal rays are stacked up the box's height and vertical ones spread over its width. In
    // the second row the narrow width reduces both counts to one, although the height alone would
    // allow nine.
    int horizontal, vertical;
    float hSpacing, vSpacing;
  } sizes[] = {
      {{0.45f, 0.5f}, 9, 8, 0.47f / 8, 0.42f / 7},
      {{0.06f, 0.5f}, 1, 1, 0, 0},   // narrower than one gap once shrunk: one ray a side
      {{0.09f, 0.09f}, 1, 1, 0, 0},  // 0.06 shrunk: one ray by the count, spacing nil
      {{0.155f, 0.155f}, 2, 2, 0.125f, 0.125f},  // 2.5 rays round to the even 2
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.box.x << " x " << s.box.y);
    PlatformerWorld w;
    Controller2D& c = w.Body({0, 0}, s.box);
    w.t.Frames(1);
    EXPECT_EQ(c.horizontalRayCount, s.horizontal);
    EXPECT_EQ(c.verticalRayCount, s.vertical);
    EXPECT_NEAR(c.horizontalRaySpacing, s.hSpacing, 1e-5);
    EXPECT_NEAR(c.verticalRaySpacing, s.vSpacing, 1e-5);
    // A box of one ray still lands: no spacing went to infinity on the way.
    Floor(w);
    for (int i = 0; i < 5; ++i) c.Move({0, -0.1f}, false);
    EXPECT_TRUE(c.collisions.below);
    // isfinite rejects NaN as well as infinity, either of which could reach the position through a
    // division by zero gaps.
    EXPECT_TRUE(std::isfinite(c.transform().position().x));
  }
}

TEST(Controller2D, ANarrowPostUnderTheFeetIsSteppedOff) {
  PlatformerWorld w;
  // The post spans x = 0 to 0.1, so its middle lies to the right of the body's centre at 0 and the
  // body is expected to go left.
  w.Box("Post", {0.05f, -0.5f}, {0.1f, 1});
  Controller2D& c = w.Body({0, 0.05f});
  w.t.Frames(1);
  c.Move({0, -0.1f}, false);
  EXPECT_FALSE(c.collisions.below);
  // Off to the side it leans to, wholly clear of the post (each ray that found it pushed).
  EXPECT_LT(c.transform().position().x + 0.225f, 0.0f);
}

TEST(PlatformController, CarriesItsRiderDownAndPushesWhatIsBelow) {
  PlatformerWorld w;
  Object& deck = w.Box("Deck", {0, -0.05f}, {2, 0.1f});
  auto& platform = deck.Add<PlatformController>();
  // The mask is a set of layer bits, so only colliders on the body layer are looked at as
  // passengers.
  platform.passengerMask = 1 << test::kBody;
  platform.speed = 0.6f;
  Controller2D& rider = w.Body({0, 0});
  // On the passengers' layer but without a controller: it stays where it is.
  Object& crate = w.Box("Crate", {1, 0.1f}, {0.4f, 0.2f}, "", test::kBody);
  w.t.Frames(1);
  // Taken after the first frame, so that the distance covers exactly the thirty frames below: half
  // a second at 0.6 is 0.3.
  float start = Feet(rider).y;
  w.t.Frames(30);
  float fallen = start - Feet(rider).y;
  EXPECT_NEAR(fallen, 0.6f * 30 / 60, 0.02f);
  EXPECT_NEAR(Feet(rider).y, deck.transform().position().y + 0.05f, 1e-3);
  // Nothing here calls Move on the rider, so the flag comes from the deck carrying it as a
  // standing body.
  EXPECT_TRUE(rider.collisions.below);
  EXPECT_NEAR(crate.transform().position().y, 0.1f, 1e-6);
  EXPECT_EQ(platform.passengerDictionary.size(), 1u);
}

TEST(PlatformController, EasesAndTellsWhoStandsOnIt) {
  PlatformerWorld w;
  // Deep enough for its side rays to be spaced: the rays that look for riders use that spacing.
  Object& deck = w.Box("Deck", {0, -0.5f}, {2, 1});
  auto& platform = deck.Add<PlatformController>();
  platform.passengerMask = 1 << test::kBody;
  platform.easeAmount = 1;
  w.Body({0, 0.01f});
  w.t.Frames(1);
  EXPECT_NEAR(platform.Ease(0.5f), 0.5f, 1e-6);
  // An ease amount of 1 gives the exponent 2: x² / (x² + (1 - x)²), so a quarter of the way eases
  // to 0.1 while the halfway point stays at 0.5.
  EXPECT_NEAR(platform.Ease(0.25f), 0.0625f / (0.0625f + 0.5625f), 1e-6);
  // Listening starts only after the frame has run, so whatever is heard comes from the direct call
  // below.
  w.Listen("Deck");
  // The rays start from the stored origins, which have to match the deck's present place before
  // the check for riders.
  platform.UpdateRaycastOrigins();
  platform.JudgePlayerOn();
  EXPECT_FALSE(w.heard.empty());
}

}  // namespace
}  // namespace sg
