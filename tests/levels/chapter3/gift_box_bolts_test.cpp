// The gift box's sliding bolts: three on one rail, pushing one another, packed at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "gift_box_test_parts.h"
#include "levels/chapter3/gift_box_bolts.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

// The rail runs from (0, 0) to (3, 0); the bolts stand at 0, 0.5 and 1. Screen
// (960 + 100 x, 540 + 100 y) is world (x, y). Packed home: 2.282, 2.521, 2.756; the opening
// limit lies at 2.232.
class GiftBoxBoltsTest : public ::testing::Test {
 protected:
  GiftBoxBoltsTest() {
    log::SetEcho(false);
    test::FlatSceneWithHub(t.app);
    opened = &t.app.CreateObject("Counter").Add<test::Counter>();
    Object& puzzle = t.app.CreateObject("Bolts");
    bolts = &puzzle.Add<CoverStickControll>();
    Object& start = t.app.CreateObject("RailStart");
    Object& end = t.app.CreateObject("RailEnd");
    end.transform().SetPosition({3, 0, 0});
    bolts->StartPos = Ref<Object>(&start);
    bolts->EndPos = Ref<Object>(&end);
    for (int i = 0; i < 3; ++i) {
      Object& b = t.app.CreateObject("Bolt" + std::to_string(i));
      b.transform().SetPosition({0.5f * float(i), 0, 0});
      b.Add<BoxCollider2D>().size = {0.2f, 1};
      b.Add<CoverStick>();
      bolts->sticks.push_back(Ref<Object>(&b));
    }
    Frame();
    MyEventManager::StartListening("Cover2Open", Listen(opened, &test::Counter::Heard));
  }
  ~GiftBoxBoltsTest() override { log::SetEcho(true); }

  static glm::vec2 Screen(float x) { return {960 + 100 * x, 540}; }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  // Takes bolt i and draws it along the rail to x in small steps, then lets go.
  void Drag(int i, float to) {
    float at = X(i);
    t.input.PressFinger(0, Screen(at));
    Frame();
    int steps = 40;
    for (int s = 1; s <= steps; ++s) {
      t.input.MoveFinger(0, Screen(at + (to - at) * float(s) / float(steps)));
      Frame();
      if (s < steps) CheckSpacing();
    }
    t.input.ReleaseFinger(0, Screen(to));
    Frame();
  }
  float X(int i) const { return bolts->sticks[size_t(i)]->transform().position().x; }
  void ExpectAt(float x0, float x1, float x2) const {
    EXPECT_NEAR(X(0), x0, 1e-4f);
    EXPECT_NEAR(X(1), x1, 1e-4f);
    EXPECT_NEAR(X(2), x2, 1e-4f);
  }
  // The bolts keep their order and touching distances, and stay on the rail.
  void CheckSpacing() const {
    EXPECT_GE(X(0), -1e-5f);
    EXPECT_GE(X(1) - X(0), 0.239f - 1e-4f);
    EXPECT_GE(X(2) - X(1), 0.235f - 1e-4f);
    EXPECT_LE(X(2), 3 - 0.244f + 1e-4f);
  }

  test::TestApp t;
  PointerDispatch dispatch{t.app};
  CoverStickControll* bolts;
  test::Counter* opened;
};

TEST_F(GiftBoxBoltsTest, TheFirstBoltPushesTheOthersAheadAndPackedHomeOpensTheCoverOnce) {
  bolts->StartDrag();
  bolts->StartDrag();  // one registration
  Drag(0, 1.2f);
  ExpectAt(1.2f, 1.439f, 1.674f);
  EXPECT_EQ(opened->heard, 0);
  Drag(0, 2.6f);  // on past the opening limit
  ExpectAt(2.282f, 2.521f, 2.756f);
  EXPECT_EQ(opened->heard, 1);
  Drag(0, 0);  // solved: the bolts stay packed
  Drag(2, 0);
  ExpectAt(2.282f, 2.521f, 2.756f);
  EXPECT_EQ(opened->heard, 1);
}

TEST_F(GiftBoxBoltsTest, TheOtherBoltsStopAtTheirEndsAndPushBackButNeverOpen) {
  struct Case {
    int bolt;
    float to;
    float x0, x1, x2;
  } cases[] = {
      {2, -1, 0, 0.239f, 0.474f},  // pushes both back, none below the start
      {1, 5, 0, 2.521f, 2.756f},   // its highest position, bolt 2 pushed to its own
      {2, 5, 0, 0.5f, 2.756f},     // alone to its highest position
      {1, 0.1f, 0, 0.239f, 1},     // its lowest position
  };
  bolts->StartDrag();
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i)
      bolts->sticks[size_t(i)]->transform().SetPosition({0.5f * float(i), 0, 0});
    Drag(c.bolt, c.to);
    SCOPED_TRACE("bolt " + std::to_string(c.bolt) + " to " + std::to_string(c.to));
    ExpectAt(c.x0, c.x1, c.x2);
  }
  EXPECT_EQ(opened->heard, 0);
}

TEST_F(GiftBoxBoltsTest, DragsBeforeTheStartOrWithoutAFingerMoveNothingAndEachHeardDragIsLogged) {
  std::vector<std::string> lines;
  auto listening = log::Listen([&](const LogLine& l) { lines.push_back(l.text); });
  Drag(2, 2);  // nobody listens to the bolts yet
  ExpectAt(0, 0.5f, 1);
  bolts->StartDrag();
  Drag(2, 2);
  EXPECT_NEAR(X(2), 2, 1e-4f);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "id:2");
  bolts->OnStickDrag(bolts->sticks[0].get());  // no finger down
  EXPECT_NEAR(X(0), 0, 1e-5f);
  EXPECT_EQ(lines.back(), "id:0");
}

TEST_F(GiftBoxBoltsTest, TheContentCheckRefusesARailOfNoLengthOrAMissingBolt) {
  EXPECT_TRUE(test::CheckSays(*bolts).empty());
  bolts->EndPos->transform().SetPosition({0, 2, 0});
  EXPECT_EQ(test::CheckSays(*bolts).size(), 1u);
  bolts->EndPos->transform().SetPosition({3, 0, 0});
  bolts->sticks.pop_back();
  EXPECT_EQ(test::CheckSays(*bolts).size(), 1u);
}

}  // namespace
}  // namespace sg
