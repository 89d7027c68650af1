/*
 * Hooks audio into the Animate phase, stepping the sources by unscaled frame time and, when
 * silent, disabling the backend before the hook is added.
 */
#include "engine/audio/install.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"

namespace sg {
void InstallAudio(Application& app, bool silent) {
  if (silent) AudioBackend::Get().Disable();
  app.AddHook(Phase::Animate, [&app] {
    AudioSource::StepAll(app.clock().unscaledDeltaTime, app.Service<AudioMixers>());
  });
}
}  // namespace sg
