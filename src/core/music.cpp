/*
 * Extends the story's music manager with a mixer route, a volume taken from the options and an
 * unchecked play. The instance is found or made once, and its Awake sets the route before the
 * stored volume.
 */
#include "core/music.h"

#include "core/game_controller.h"
#include "core/sound_effects.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"

namespace sg {
namespace {
constexpr const char* kMixer = "MusicController";
}

void MyMusicManager::Describe(Schema<MyMusicManager>& s) {
  s.Base<MusicManager>();
  s.Operation("SetVolumeByMixer", &MyMusicManager::SetVolumeByMixer);
}

MyMusicManager& MyMusicManager::instance() {
  if (auto* existing = dynamic_cast<MyMusicManager*>(MusicManager::Find())) return *existing;
  auto& made = Application::Current().CreateObject("MusicManager").Add<MyMusicManager>();
  DontDestroyOnLoad(made.object());
  return made;
}

// The base goes first: SetVolumeController needs source_, which belongs to the base class.
void MyMusicManager::Awake() {
  MusicManager::Awake();
  SetVolumeController();
  SetVolumeByMixer(GameController::instance().volume_music);
}

void MyMusicManager::SetVolumeController() { source_->output = std::string(kMixer) + "/Master"; }

void MyMusicManager::SetVolumeByMixer(float v) {
  Application::Current().Service<AudioMixers>().Get(kMixer).SetFloat("Volume", SliderToDecibels(v));
}

void MyMusicManager::PlayMusicDontCheck(const AudioClipRef& clip, bool loop, float fadeDuration,
                                        float startTime) {
  if (!clip || !source_) return;
  // A fade is always waited out, also over a silent source: the new tune comes after it.
  if (fadeDuration <= 1e-6f) return Switch(clip, loop, 0, startTime);
  // Drops a fade still under way, so that two routines don't work the same source and the tune
  // asked for last is the one that comes.
  StopAllRoutines();
  StartRoutine(FadeOutThen(fadeDuration, clip, loop, startTime));
}

}  // namespace sg
