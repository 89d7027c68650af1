// The game's additions to the music manager: its source goes through the mixer
// "MusicController", whose volume follows the options' music slider, and a play that does not
// check whether the clip is already playing.
#pragma once

#include "engine/story/music_manager.h"

namespace sg {

class MyMusicManager : public MusicManager {
 public:
  static void Describe(Schema<MyMusicManager>& s);
  // The one music manager of the run, made on first use and kept across scenes.
  static MyMusicManager& instance();

  void Awake() override;
  void SetVolumeController();
  void SetVolumeByMixer(float v);
  void PlayMusicDontCheck(const AudioClipRef& clip, bool loop, float fadeDuration, float startTime);
};

}  // namespace sg
