/*
 * Checks the play position of an audio source and the gain of a mixer without making a sound.
 * Sources play blank clips of a chosen length, and the test app's clock is moved on to see where
 * playback stands, wraps or ends.
 */
#include <gtest/gtest.h>

#include "../test_app.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/install.h"

namespace sg {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { InstallAudio(t.app, /*silent=*/true); }
  AudioClipRef Clip(double seconds) {
    // One channel at 44100 Hz, so the sample count is the seconds times 44100 and agrees with the
    // stated length.
    return {std::make_shared<AudioClip>("test/tone", "", seconds, 1, 44100, false,
                                        std::vector<short>(size_t(seconds * 44100)))};
  }
  test::TestApp t;
  AudioSource& source = t.app.CreateObject("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PositionFollowsRealTimeEvenWhenGameTimeStands) {
  source.clip = Clip(2);
  source.Play();
  t.app.clock().timeScale = 0;  // a paused level still hears its music
  t.Seconds(1.5);
  EXPECT_NEAR(source.time(), 1.5, 0.02);
  EXPECT_TRUE(source.isPlaying());
  t.Seconds(0.6);
  EXPECT_FALSE(source.isPlaying());  // ran out, no loop
}

TEST_F(AudioTest, LoopsWrapAndPauseHoldsThePosition) {
  source.clip = Clip(1);
  source.loop = true;
  source.Play();
  t.Seconds(1.25);
  EXPECT_NEAR(source.time(), 0.25, 0.02);
  source.Pause();
  t.Seconds(1);
  EXPECT_NEAR(source.time(), 0.25, 0.02);
  source.object().SetActive(false);  // a switched-off source stops
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioMixerTest, ExposedVolumeSetsTheMasterGroupInDecibels) {
  AudioMixer mixer;
  EXPECT_TRUE(mixer.SetFloat("Volume", -20));
  // Gain is 10^(dB / 20), so -20 dB gives 0.1.
  EXPECT_NEAR(mixer.GroupGain("Master"), 0.1, 1e-5);
  EXPECT_FALSE(mixer.SetFloat("Loudness", 0));
  mixer.SetFloat("Volume", -80);
  // The formula would leave 0.0001 at -80 dB; the mixer treats that level as full silence, hence
  // the exact comparison.
  EXPECT_EQ(mixer.GroupGain("Master"), 0);
  EXPECT_EQ(mixer.GroupGain(""), 1);
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {
TEST_F(AudioTest, ALoopSwitchedOffPlaysToItsEndOnceMore) {
  source.clip = Clip(1);
  source.loop = true;
  source.Play();
  // This is half way through the second lap. With the loop off, that lap still runs out at 2.0 s:
  // 1.9 s is playing, 2.1 s is not.
  t.Seconds(1.5);
  source.loop = false;
  t.Seconds(0.4);
  EXPECT_TRUE(source.isPlaying());
  t.Seconds(0.2);
  EXPECT_FALSE(source.isPlaying());
}
}  // namespace
}  // namespace sg
