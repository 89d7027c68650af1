/*
 * Checks the slider-to-decibel curve, the effect controller and the music manager in a test app
 * with silent audio. The fixture asks for the controller once audio is installed and fills its
 * table with one-second clips, so the tests can tell from the clock what should be playing.
 */
#include <gtest/gtest.h>

#include "core/music.h"
#include "core/sound_effects.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/install.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"

namespace sg {
namespace {

TEST(SliderToDecibels, FollowsTenLnPlusSeven) {
  struct {
    float slider, decibels;
  } cases[] = {{1, 7}, {0.5f, 0.0685f}, {0.1f, -16.026f}};
  for (auto& c : cases) EXPECT_NEAR(SliderToDecibels(c.slider), c.decibels, 1e-3) << c.slider;
  // The logarithm has no finite value at 0, so the bottom of the slider is only held to a floor.
  EXPECT_LE(SliderToDecibels(0), -80);
}

class SoundEffectsTest : public ::testing::Test {
 protected:
  SoundEffectsTest() {
    InstallAudio(t.app, true);
    log::SetEcho(false);  // no effect template in this bare content: the controller is made empty
    se = &MySEController::instance();
    log::SetEcho(true);
    // Keys index this table: 35 clips fill places 0 to 34, so key 35 is the first past the end.
    // 44100 mono samples at 44100 Hz make one second.
    for (int i = 0; i < 35; ++i)  // one short of the full table
      se->SEclips.push_back(
          {std::make_shared<AudioClip>("fx", "", 1.0, 1, 44100, false, std::vector<short>(44100))});
  }
  test::TestApp t;
  MySEController* se = nullptr;
};

TEST_F(SoundEffectsTest, KeysOutsideTheTableAreIgnored) {
  se->PlaySE(AudioKey::Level31_LockMobile);  // key 35, table of 35
  EXPECT_FALSE(se->audiosource->isPlaying());
  EXPECT_EQ(se->GetSELength(AudioKey::Level31_LockMobile), 0);
  EXPECT_EQ(se->GetSELength(AudioKey::Level1_Step), 1);
}

TEST_F(SoundEffectsTest, AOneShotAfterALoopEndsTheLoopAtItsEnd) {
  se->PlaySE(AudioKey::Level27_CarRun, true);
  t.Seconds(0.5);
  se->PlaySE(AudioKey::Level1_Step);
  EXPECT_FALSE(se->audiosource->loop);
  // Now 1.1 s in: the looped clip ended its lap at 1.0 s, whereas a clip started afresh at 0.5 s
  // would still run until 1.5 s.
  t.Seconds(0.6);
  EXPECT_FALSE(se->audiosource->isPlaying());
}

TEST_F(SoundEffectsTest, TheMixerFollowsTheEffectSlider) {
  float db = 0;
  ASSERT_TRUE(t.app.Service<AudioMixers>().Get("SEController").GetFloat("Volume", &db));
  EXPECT_NEAR(db, SliderToDecibels(0.5f), 1e-4);
  EXPECT_EQ(se->audiosource->output, "SEController/Master");
}

TEST_F(SoundEffectsTest, MusicWithoutTheClipCheckWaitsOutItsFadeAndRestartsItsTune) {
  AudioClipRef tune{
      std::make_shared<AudioClip>("tune", "", 10.0, 1, 44100, false, std::vector<short>(441000))};
  auto& music = MyMusicManager::instance();
  // Nothing was playing: the fade is waited out all the same.
  music.PlayMusicDontCheck(tune, true, 3, 0);
  // 2.8 s falls just short of the 3 s fade, and the next step to 3.2 s just past it.
  t.Seconds(2.8);
  EXPECT_FALSE(music.IsPlaying());
  t.Seconds(0.4);
  ASSERT_TRUE(music.IsPlaying());
  t.Seconds(1);
  EXPECT_GT(music.source()->time(), 0.5);
  music.PlayMusicDontCheck(tune, true, 0, 0);  // the same tune: from its beginning, at once
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LT(music.source()->time(), 0.1);
}

}  // namespace
}  // namespace sg
