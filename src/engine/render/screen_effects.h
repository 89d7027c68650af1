// The screen effects of a camera that carries a PostProcessProfile (private to the renderer: it
// speaks OpenGL ES). The camera's pass is drawn into a picture of its own, which is then laid on
// the target through one shader: colour fringes that grow towards the edges, a film grain that
// changes every frame, and a vignette.
#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>

namespace sg {
class PostProcessProfile;
}

namespace sg::gl {

class ScreenEffects {
 public:
  ScreenEffects();
  ~ScreenEffects();
  ScreenEffects(const ScreenEffects&) = delete;
  ScreenEffects& operator=(const ScreenEffects&) = delete;

  // Redirects drawing into the effects' own picture of `size`, cleared to nothing.
  void Begin(glm::ivec2 size);
  // Lays the picture over `viewport` of the framebuffer `target` with the profile's effects.
  void End(GLuint target, glm::ivec4 viewport, const PostProcessProfile& profile);
  // The vignette and the grain alone need no picture of their own: laid straight over what the
  // camera has drawn into `viewport` of the bound framebuffer, which on a software driver saves
  // the picture's whole copy.
  void Overlay(glm::ivec4 viewport, const PostProcessProfile& profile);
  // Whether the profile's effects need the picture itself (the fringes move its colours).
  static bool NeedsPicture(const PostProcessProfile& profile);

 private:
  GLuint program_ = 0, overlay_ = 0, vao_ = 0, fbo_ = 0, texture_ = 0, stencil_ = 0;
  GLint aberrationLoc_ = -1, grainLoc_ = -1, vignetteLoc_ = -1, frameLoc_ = -1, aspectLoc_ = -1;
  GLint overlayGrainLoc_ = -1, overlayVignetteLoc_ = -1, overlayFrameLoc_ = -1,
        overlayAspectLoc_ = -1;
  glm::ivec2 size_{0};
  unsigned frame_ = 0;  // moves the grain on; no clock, so a replay draws the same grain
};

}  // namespace sg::gl
