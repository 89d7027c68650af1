// Plays a sound on an object. The play position follows the game's real-time clock, not the
// device, so that timing is the same with or without a sound card.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace sg {

class AudioMixers;

class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& s);
  ~AudioSource() override;

  AudioClipRef clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  std::string output;  // "Mixer/Group" or "Mixer" (its Master); empty plays outside any mixer

  void Play();
  void Stop();
  void Pause();
  void PlayOneShot(const AudioClipRef& sound, float volumeScale = 1);
  bool isPlaying() const { return playing_ && !paused_; }
  double time() const { return position_; }
  void SetTime(double seconds);
  void SetClip(const std::string& name);  // by name, for content

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Advances every playing source; the application's audio step calls it.
  static void StepAll(double realDelta, AudioMixers& mixer);

 private:
  void Step(double dt, AudioMixers& mixer);
  float Gain(AudioMixers& mixer) const;
  void StartVoice();
  void StopVoices();

  bool playing_ = false;
  bool paused_ = false;
  double position_ = 0;
  int voice_ = 0;
  struct Shot {
    int voice;
    double left;
    float scale;
  };
  std::vector<Shot> shots_;
};

}  // namespace sg
