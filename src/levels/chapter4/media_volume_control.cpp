/*
 * Reads and writes one shared MediaVolume service, stamping each write with the unscaled clock so
 * that slowed game time does not stretch the stamp.
 */
#include "levels/chapter4/media_volume_control.h"

#include "engine/audio/media_volume.h"
#include "engine/scene/application.h"

namespace sg {

float MediaVolumeController::Volume() const {
  return Application::Current().Service<MediaVolume>().value();
}

void MediaVolumeController::SetVolume(float volume) {
  auto& app = Application::Current();
  auto& media = app.Service<MediaVolume>();
  media.Set(volume);
  media.MarkChanged(app.clock().unscaledTime);
}

}  // namespace sg
