// The flowchart engine's music manager: one looping source for a scene's music, with fades.
// A tune already playing plays on when asked for again.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace sg {

class AudioSource;

class MusicManager : public Component {
 public:
  static void Describe(Schema<MusicManager>& s);
  // The music manager of the running application, or null.
  static MusicManager* Find();

  void Awake() override;
  // Plays the clip, fading the old one out over `fade` seconds first; nothing when this clip
  // is the one playing already.
  void PlayMusic(const AudioClipRef& clip, bool loop = true, double fade = 0, double atTime = 0);
  void StopMusic(double fade = 0);
  bool IsPlaying() const;
  const AudioClip* playing() const;
  AudioSource* source() const;

 protected:
  // Fades the source out (if `fade` > 0), restores its volume, then starts the clip.
  void Switch(const AudioClipRef& clip, bool loop, double fade, double atTime);
  // Fades whatever the source holds out over `fade` seconds, even silence, restores its volume,
  // then starts the clip (stops, for none).
  Routine FadeOutThen(double fade, AudioClipRef clip, bool loop, double atTime);
  Ref<AudioSource> source_;
};

}  // namespace sg
