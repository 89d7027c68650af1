// The intensities of the screen effects a scene may use: chromatic aberration, film grain and
// vignette, 0 (off) to 1, held on a scene's camera object. The renderer draws that camera's
// picture through them (screen_effects.cpp); the interface above it stays sharp.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class PostProcessProfile : public Component {
 public:
  static void Describe(Schema<PostProcessProfile>& s);
  float chromaticAberration = 0;
  float grain = 0;
  float vignette = 0;
  bool anyOn() const { return chromaticAberration > 0 || grain > 0 || vignette > 0; }
};

}  // namespace sg
