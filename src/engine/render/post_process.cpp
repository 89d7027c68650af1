/*
 * Registers the three effect intensities as scene fields, each under its member's own name.
 */
#include "engine/render/post_process.h"

namespace sg {

void PostProcessProfile::Describe(Schema<PostProcessProfile>& s) {
  s.Field("chromaticAberration", &PostProcessProfile::chromaticAberration);
  s.Field("grain", &PostProcessProfile::grain);
  s.Field("vignette", &PostProcessProfile::vignette);
}

}  // namespace sg
