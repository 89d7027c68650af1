// Private to engine/audio: voices on the sound device. With no device every call is a no-op and
// the game plays on, silent, with the same timing (positions are kept by AudioSource).
#pragma once

#include <memory>

namespace sg {

class AudioClip;

class AudioBackend {
 public:
  static AudioBackend& Get();
  // False also after Disable(): playtest runs silent unless asked.
  bool available();
  void Disable();

  int Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float gain,
            float pitch);
  void SetGain(int voice, float gain);
  void SetPitch(int voice, float pitch);
  void SetLoop(int voice, bool loop);
  void Pause(int voice, bool paused);
  void Stop(int voice);
  bool Playing(int voice) const;
  void Pump();  // refills streamed voices; once per frame

  ~AudioBackend();

 private:
  AudioBackend();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sg
