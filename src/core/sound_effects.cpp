/*
 * Plays sound effects by key through one AudioSource on an object kept across scenes. The instance
 * is found or made on demand and initialised before it is handed out, so callers can play at once.
 * Clips come from SEclips by the key's number; a missing one makes no sound and has length 0. A
 * looping effect remembers its scene's name, which Update compares with the current one.
 */
#include "core/sound_effects.h"

#include <cmath>

#include "core/game_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"

namespace sg {
namespace {
Ref<MySEController>& Held() {
  static Ref<MySEController> held;
  return held;
}
constexpr const char* kMixer = "SEController";
}  // namespace

// The logarithm is the natural one: 1 gives 7 dB, and 0.5 gives about -6.93 + 7 = 0.07 dB.
float SliderToDecibels(float v) {
  if (v <= 0) return -80.f;  // the log's minus infinity: the mixer's floor, silence
  return 10.f * std::log(v) + 7.f;
}

void MySEController::Describe(Schema<MySEController>& s) {
  s.Field("SEclips", &MySEController::SEclips);
  s.Operation("StopSE", &MySEController::StopSE);
  s.Operation("UpdateVolume", &MySEController::UpdateVolume);
}

// The held Ref spares the search on later calls; once its object is gone it tests false and the
// search runs again.
MySEController& MySEController::instance() {
  auto& held = Held();
  if (held) return *held;
  auto& app = Application::Current();
  MySEController* found = nullptr;
  for (Scene* scene : {&app.scene(), &app.persistent()})
    scene->ForEachObject([&](Object& o) {
      // The first match wins, and objects already marked destroyed are passed over.
      if (!found && !o.destroyed()) found = o.Get<MySEController>();
    });
  if (!found) {
    Object* made = Instantiate("MySEcontroller");
    if (made) found = made->Get<MySEController>();
    if (!found) {  // a missing template is a content error; play on without effects
      found = &app.CreateObject("MySEcontroller").Add<MySEController>();
    }
  }
  held = Ref<MySEController>(found);
  found->Init();
  return *found;
}

// Reached from both instance() and Start; without the flag the second call would add another
// AudioSource.
void MySEController::Init() {
  if (Inited) return;
  Inited = true;
  DontDestroyOnLoad(object());
  auto& source = object().Add<AudioSource>();
  source.output = std::string(kMixer) + "/Master";
  audiosource = Ref<AudioSource>(source);
  SetVolumeByMixer();
}

void MySEController::SetVolumeByMixer() {
  float v = GameController::instance().volume_soundeffect;
  Application::Current().Service<AudioMixers>().Get(kMixer).SetFloat("Volume", SliderToDecibels(v));
}

// SEclips is indexed by the enum's number, so its order must match AudioKey. An index outside the
// list and an empty slot both give null.
const AudioClipRef* MySEController::Clip(AudioKey key) const {
  int i = int(key);
  if (i < 0 || i >= int(SEclips.size()) || !SEclips[size_t(i)]) return nullptr;
  return &SEclips[size_t(i)];
}

void MySEController::PlaySE(AudioKey key, bool IsLoop) {
  const AudioClipRef* clip = Clip(key);
  if (!clip || !audiosource) return;
  if (IsLoop) {
    loopScene_ = Application::Current().scene().name();
    audiosource->clip = *clip;
    audiosource->loop = true;
    audiosource->Play();
  } else {
    audiosource->loop = false;
    audiosource->PlayOneShot(*clip);
  }
}

void MySEController::Update() {
  // A looping effect belongs to the scene that started it: the car and the ringing phone stop
  // when their level is left.
  if (!loopScene_.empty() && audiosource && audiosource->loop &&
      Application::Current().scene().name() != loopScene_) {
    StopSE();
  }
}

void MySEController::StopSE() {
  loopScene_.clear();
  if (!audiosource) return;
  audiosource->loop = false;
  audiosource->Stop();
}

double MySEController::GetSELength(AudioKey key) const {
  const AudioClipRef* clip = Clip(key);
  return clip ? clip->clip->length() : 0;
}

}  // namespace sg
