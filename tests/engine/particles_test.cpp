#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "engine/test_app.h"

namespace sg {
namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  ParticlesTest() {
    Object& o = t.app.CreateObject("Snow");
    t.app.BeginBuild();
    fx = &o.Add<ParticleSystem>();
    fx->playOnAwake = false;
    fx->lifetime = {1, 1};
    t.app.EndBuild(&o);
  }
  test::TestApp t;
  ParticleSystem* fx;
};

TEST_F(ParticlesTest, BirthsFollowTheRateAndDeathsTheLifetime) {
  fx->rate = 30;
  fx->burst = 5;
  fx->Play();
  EXPECT_EQ(fx->aliveCount(), 5);  // the burst, at once
  t.Seconds(0.5);
  EXPECT_NEAR(fx->aliveCount(), 5 + 15, 1);
  t.Seconds(1);  // the burst and the first births have lived their second
  EXPECT_NEAR(fx->aliveCount(), 30, 1);

  fx->Stop();  // no more births; the living fade out on their own time
  t.Seconds(0.5);
  EXPECT_GT(fx->aliveCount(), 0);
  t.Seconds(0.6);
  EXPECT_EQ(fx->aliveCount(), 0);
  EXPECT_FALSE(fx->visible());
}

TEST_F(ParticlesTest, CapsStopsAndClears) {
  fx->maxParticles = 10;
  fx->rate = 100;
  fx->lifetime = {5, 5};
  fx->looping = false;
  fx->duration = 0.5;
  fx->Play();
  t.Seconds(0.3);
  EXPECT_EQ(fx->aliveCount(), 10);  // never more than the cap
  t.Seconds(0.3);
  EXPECT_FALSE(fx->isPlaying());  // a system that does not loop stops after its duration
  fx->Clear();
  EXPECT_EQ(fx->aliveCount(), 0);
}

TEST_F(ParticlesTest, StandsStillWhileGameTimeDoes) {
  fx->rate = 30;
  fx->Play();
  t.app.clock().timeScale = 0;
  t.Seconds(1);
  EXPECT_EQ(fx->aliveCount(), 0);
}

}  // namespace
}  // namespace sg
