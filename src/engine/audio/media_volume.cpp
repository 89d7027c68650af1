#include "engine/audio/media_volume.h"

#include <algorithm>
#include <cmath>

namespace sg {

void MediaVolume::Set(float v) {
  // Kept on the phone's steps, so fifteen presses always go from silence to full.
  value_ = std::round(std::clamp(v, 0.f, 1.f) * kSteps) / kSteps;
}

}  // namespace sg
