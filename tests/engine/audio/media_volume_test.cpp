/*
 * Steps the media volume down by key and up by call, and checks that its overlay appears on a
 * change and goes away again.
 */
#include <gtest/gtest.h>

#include "../test_app.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/install.h"
#include "engine/audio/media_volume.h"
#include "engine/ui/media_volume_overlay.h"

namespace sg {
namespace {

TEST(MediaVolume, TheKeysStepItAndTheOverlayShowsForAMoment) {
  test::TestApp t;
  InstallAudio(t.app, true);
  InstallMediaVolumeOverlay();
  auto& volume = t.app.Service<MediaVolume>();
  auto* overlay = t.app.Find("MediaVolume")->Get<MediaVolumeOverlay>();
  t.Frames(1);
  EXPECT_FALSE(overlay->visible());
  for (int i = 0; i < 3; ++i) {
    t.input.BeginFrame();
    t.input.KeyDown("-");
    t.app.Frame(1.0 / 60);
    // The key is let go after its frame, so each pass is a press of its own. Three presses of 1/15
    // take the volume from 1 to 0.8.
    t.input.KeyUp("-");
  }
  EXPECT_NEAR(volume.value(), 12.f / 15, 1e-5);
  EXPECT_TRUE(overlay->visible());
  t.Seconds(2);
  EXPECT_FALSE(overlay->visible());
  for (int i = 0; i < 20; ++i) volume.StepUp();
  EXPECT_EQ(volume.value(), 1);  // never past full
}

}  // namespace
}  // namespace sg
