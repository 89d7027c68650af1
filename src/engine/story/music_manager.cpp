/*
 * Plays one tune at a time through a single source, either switching at once or running a routine
 * that fades the old tune out first. Starting or stopping music first ends the routines under way,
 * so an older fade can't start its tune later.
 */
#include "engine/story/music_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"

namespace sg {

void MusicManager::Describe(Schema<MusicManager>& s) {
  s.Operation("StopMusic", &MusicManager::StopMusic);
}

// The persistent scene is searched first, so a manager there wins over one in the current scene.
MusicManager* MusicManager::Find() {
  auto& app = Application::Current();
  MusicManager* found = nullptr;
  for (Scene* scene : {&app.persistent(), &app.scene()})
    scene->ForEachObject([&](Object& o) {
      if (!found && !o.destroyed()) found = o.Get<MusicManager>();
    });
  return found;
}

void MusicManager::Awake() {
  if (!source_) {
    auto& s = object().Add<AudioSource>();
    s.loop = true;
    s.playOnAwake = false;
    source_ = Ref<AudioSource>(s);
  }
}

const AudioClip* MusicManager::playing() const {
  return source_ && source_->isPlaying() && source_->clip ? source_->clip.clip.get() : nullptr;
}

AudioSource* MusicManager::source() const { return source_.get(); }

bool MusicManager::IsPlaying() const { return playing() != nullptr; }

void MusicManager::PlayMusic(const AudioClipRef& clip, bool loop, double fade, double atTime) {
  // Only the clip is compared: asking for the playing tune with another `loop` or `atTime` changes
  // nothing.
  if (!clip || playing() == clip.clip.get()) return;
  Switch(clip, loop, fade, atTime);
}

void MusicManager::StopMusic(double fade) {
  StopAllRoutines();
  if (!source_) return;
  if (fade <= 0) {
    source_->Stop();
    return;
  }
  // An empty clip makes the routine stop the source once the fade ends.
  StartRoutine(FadeOutThen(fade, {}, false, 0));
}

void MusicManager::Switch(const AudioClipRef& clip, bool loop, double fade, double atTime) {
  StopAllRoutines();
  // With nothing playing there is nothing to fade, so the clip starts at once whatever `fade`
  // says.
  if (fade <= 1e-6 || !source_->isPlaying()) {
    source_->clip = clip;
    source_->loop = loop;
    source_->Play();
    source_->SetTime(atTime);
    return;
  }
  StartRoutine(FadeOutThen(fade, clip, loop, atTime));
}

Routine MusicManager::FadeOutThen(double fade, AudioClipRef clip, bool loop, double atTime) {
  float volume = source_->volume;
  const Clock& clock = Application::Current().clock();
  // Unscaled time lets the fade run on while game time is stopped.
  double start = clock.unscaledTime;
  while (clock.unscaledTime - start < fade) {
    // With a volume of 0.8 and a fade of 2 seconds, 0.5 seconds in gives 0.8 * (1 - 0.25) = 0.6.
    source_->volume = volume * float(1 - (clock.unscaledTime - start) / fade);
    co_await NextFrame();
  }
  source_->volume = volume;  // the next tune starts at the level the old one had
  if (clip) {
    source_->clip = clip;
    source_->loop = loop;
    source_->Play();
    source_->SetTime(atTime);
  } else {
    source_->Stop();
  }
}

}  // namespace sg
