// The gift box's number lock: nine wheels, a stored reading, and the code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "gift_box_test_parts.h"
#include "levels/chapter3/gift_box_lock.h"
#include "levels/common/level_test_parts.h"

namespace sg {
namespace {

constexpr const char* kCode = "736905827";

// Nine wheels in a row, wheel i at world (i - 4, 0); each strip starts at (i - 4, -3). Screen
// (960 + 100 x, 540 + 100 y) is world (x, y).
class GiftBoxLockTest : public ::testing::Test {
 protected:
  GiftBoxLockTest() {
    log::SetEcho(false);
    InstallAnimation(t.app);
    GameController::instance().PassWordNow = "000000000";
    test::FlatSceneWithHub(t.app);
    Object& row = t.app.CreateObject("Lock");
    lock = &row.Add<DialMainController>();
    for (int i = 0; i < 9; ++i) {
      Object& strip = t.app.CreateObject("Strip" + std::to_string(i));
      strip.transform().SetPosition({float(i - 4), -3, 0});
      Object& wheel = t.app.CreateObject("Wheel" + std::to_string(i));
      wheel.transform().SetPosition({float(i - 4), 0, 0});
      wheel.Add<BoxCollider2D>().size = {0.9f, 0.9f};
      auto& d = wheel.Add<DialController>();
      d.Numbers = Ref<Object>(&strip);
      lock->dials.push_back(Ref<DialController>(&d));
    }
    t.Frames(1);
  }
  ~GiftBoxLockTest() override { log::SetEcho(true); }

  DialController& Wheel(int i) { return *lock->dials[size_t(i)]; }
  float StripY(int i) { return Wheel(i).Numbers->transform().position().y; }
  void Frame() {
    t.app.Frame(1.0 / 60);
    t.input.BeginFrame();
  }
  void Touch(int i) {
    glm::vec2 at{960.f + 100.f * float(i - 4), 540.f};
    t.input.PressFinger(0, at);
    Frame();
    t.input.ReleaseFinger(0, at);
    Frame();
  }

  test::TestApp t;
  PointerDispatch dispatch{t.app};
  DialMainController* lock;
};

TEST_F(GiftBoxLockTest, TheStoredReadingSetsEveryWheelAndOnlyTheCodeMatches) {
  struct Case {
    const char* stored;
    const char* shown;  // what the wheels then read
    bool matches;
  } cases[] = {
      {"000000000", "000000000", false},
      {kCode, kCode, true},
      {"73", "730000000", false},  // a short reading leaves the rest at 0
      {"7x6905827", "706905827", false},
  };
  for (const Case& c : cases) {
    lock->InitAllDials(c.stored);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(Wheel(i).value, c.shown[i] - '0') << c.stored << " wheel " << i;
      EXPECT_NEAR(StripY(i), -3 + 0.9f * float(c.shown[i] - '0'), 1e-5f) << c.stored;
    }
    EXPECT_EQ(lock->IsMatchNum(kCode), c.matches) << c.stored;
    EXPECT_EQ(GameController::instance().PassWordNow, c.shown);
  }
}

TEST_F(GiftBoxLockTest, AWheelTurnsOneDigitUpwardPerTouchAndOnlyWhenMovable) {
  Touch(0);  // not movable yet
  t.Seconds(0.5);
  EXPECT_EQ(Wheel(0).value, 0);
  lock->SetDialsCanMove(true);
  Touch(0);
  EXPECT_TRUE(Wheel(0).IsMoving);
  Touch(0);  // while it slides: ignored
  t.Seconds(0.3);
  EXPECT_FALSE(Wheel(0).IsMoving);
  EXPECT_EQ(Wheel(0).value, 1);
  EXPECT_NEAR(StripY(0), -3 + 0.9f, 1e-4f);
  EXPECT_EQ(Wheel(1).value, 0);  // its neighbours stay
  lock->SetDialsCanMove(false);
  Touch(0);
  t.Seconds(0.3);
  EXPECT_EQ(Wheel(0).value, 1);
}

// The code's fifth digit is 0: a wheel there sliding on from 9 is stored as that 0, so closing
// the box mid-turn keeps nine digits, yet the lock opens only once the slide has ended.
TEST_F(GiftBoxLockTest, AWheelPastNineIsStoredAsZeroAndMatchesOnlyWhenItRests) {
  lock->InitAllDials("736995827");
  lock->SetDialsCanMove(true);
  Touch(4);
  ASSERT_TRUE(Wheel(4).IsMoving);
  EXPECT_EQ(Wheel(4).value, 10);
  EXPECT_FALSE(lock->IsMatchNum(kCode));
  EXPECT_EQ(GameController::instance().PassWordNow, kCode);
  t.Seconds(0.3);
  EXPECT_EQ(Wheel(4).value, 0);
  EXPECT_NEAR(StripY(4), -3, 1e-5f);  // back on the first 0
  EXPECT_TRUE(lock->IsMatchNum(kCode));
}

TEST_F(GiftBoxLockTest, ClosingMidTurnAndComingBackShowsTheSameDigits) {
  lock->InitAllDials("123456789");
  lock->SetDialsCanMove(true);
  Touch(8);  // 9 sliding on to 0
  lock->IsMatchNum(kCode);
  lock->SetDialsCanMove(false);  // the close-up closes
  // Another visit: the wheels are set from the reading again, the slide left behind.
  lock->InitAllDials(GameController::instance().PassWordNow);
  t.Seconds(0.5);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Wheel(i).value, i + 1);
  EXPECT_EQ(Wheel(8).value, 0);
  EXPECT_NEAR(StripY(8), -3, 1e-5f);
}

TEST_F(GiftBoxLockTest, EveryCheckLogsThePreviousReading) {
  std::vector<std::string> lines;
  auto listening = log::Listen([&](const LogLine& l) { lines.push_back(l.text); });
  GameController::instance().PassWordNow = "111111111";
  lock->IsMatchNum(kCode);
  lock->IsMatchNum(kCode);
  EXPECT_EQ(lines, (std::vector<std::string>{"111111111", "000000000"}));
}

TEST_F(GiftBoxLockTest, TheContentCheckWantsNineWheelsWithStrips) {
  EXPECT_TRUE(test::CheckSays(*lock).empty());
  lock->dials.pop_back();
  auto said = test::CheckSays(*lock);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("nine wheels"), std::string::npos);
  Wheel(0).Numbers = Ref<Object>();
  EXPECT_EQ(test::CheckSays(Wheel(0)).size(), 1u);
}

}  // namespace
}  // namespace sg
