/*
 * Keeps each source's play position in software and makes device voices follow it. Play and
 * SetTime start a voice at the current position; StepAll then runs each frame, advancing
 * positions, pushing gain, pitch and loop to the voices, ending finished sounds and finally
 * pumping the backend. One-shots run beside the main clip, each with its own voice and countdown.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/media_volume.h"
#include "engine/scene/application.h"

namespace sg {
namespace {
std::vector<Ref<AudioSource>>& Live() {
  static std::vector<Ref<AudioSource>> live;
  return live;
}
}  // namespace

void AudioSource::Describe(Schema<AudioSource>& s) {
  s.Field("clip", &AudioSource::clip);
  s.Field("volume", &AudioSource::volume);
  s.Field("pitch", &AudioSource::pitch);
  s.Field("loop", &AudioSource::loop);
  s.Field("playOnAwake", &AudioSource::playOnAwake);
  s.Field("mute", &AudioSource::mute);
  s.Field("output", &AudioSource::output);
  s.Operation("Play", &AudioSource::Play);
  s.Operation("Stop", &AudioSource::Stop);
  s.Operation("SetClip", &AudioSource::SetClip);
}

AudioSource::~AudioSource() { StopVoices(); }

void AudioSource::Awake() {
  Live().emplace_back(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { StopVoices(); }

float AudioSource::Gain(AudioMixers& mixer) const {
  if (mute) return 0.f;
  float media = Application::Current().Service<MediaVolume>().value();
  return volume * mixer.Gain(output) * media;
}

void AudioSource::StartVoice() {
  auto& backend = AudioBackend::Get();
  // The old voice goes first: once voice_ is overwritten, nothing here could stop it.
  backend.Stop(voice_);
  voice_ = backend.Start(clip.clip, position_, loop,
                         Gain(Application::Current().Service<AudioMixers>()), pitch);
}

void AudioSource::StopVoices() {
  // The destructor also comes through here, and it may run when no application exists any more.
  if (!Application::Exists()) return;
  auto& backend = AudioBackend::Get();
  backend.Stop(voice_);
  voice_ = 0;
  for (auto& s : shots_) backend.Stop(s.voice);
  shots_.clear();
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  position_ = 0;
  StartVoice();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  StopVoices();  // one-shots still sounding end with it
}

void AudioSource::Pause() {
  if (!playing_) return;
  paused_ = true;
  AudioBackend::Get().Pause(voice_, true);
}

void AudioSource::SetTime(double seconds) {
  // There is no upper clamp: a position past the end is wrapped or stopped by the next Step.
  position_ = std::max(0.0, seconds);
  if (playing_ && !paused_) StartVoice();
}

void AudioSource::SetClip(const std::string& name) {
  Stop();
  clip.clip = AudioClip::Find(name);
}

void AudioSource::PlayOneShot(const AudioClipRef& sound, float volumeScale) {
  if (!sound) return;
  auto& mixer = Application::Current().Service<AudioMixers>();
  int voice = AudioBackend::Get().Start(sound.clip, 0, false, Gain(mixer) * volumeScale, pitch);
  // The countdown is in clip seconds, and Step takes dt * pitch from it, so a 1 s sound at pitch 2
  // is dropped after 0.5 s.
  shots_.push_back({voice, sound.clip->length(), volumeScale});
}

void AudioSource::Step(double dt, AudioMixers& mixer) {
  auto& backend = AudioBackend::Get();
  for (auto& s : shots_) {
    s.left -= dt * pitch;
    backend.SetGain(s.voice, Gain(mixer) * s.scale);
  }
  std::erase_if(shots_, [&](const Shot& s) {
    if (s.left > 0) return false;
    backend.Stop(s.voice);
    return true;
  });
  // One-shots are handled above this return, so they go on while the main clip is paused or idle.
  if (!playing_ || paused_ || !clip) return;
  backend.SetGain(voice_, Gain(mixer));
  backend.SetPitch(voice_, pitch);
  backend.SetLoop(voice_, loop);  // a loop switched off plays to its end once more
  position_ += dt * pitch;
  double length = clip.clip->length();
  if (position_ < length) return;
  // Without the length check a clip of zero length would loop here forever. Subtracting keeps the
  // overshoot: position 4.5 in a 2 s clip becomes 0.5.
  if (loop && length > 0) {
    while (position_ >= length) position_ -= length;
  } else {
    Stop();
  }
}

void AudioSource::StepAll(double realDelta, AudioMixers& mixer) {
  auto live = Live();
  for (auto& ref : live)
    if (ref && !ref->doomed()) ref->Step(realDelta, mixer);
  // Sources are not unregistered when they go; their refs turn null and are swept out here.
  std::erase_if(Live(), [](auto& r) { return !r; });
  AudioBackend::Get().Pump();
}

}  // namespace sg
