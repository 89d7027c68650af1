#include "engine/render/screen_effects.h"

#include <string>

#include "engine/render/gl_program.h"
#include "engine/render/post_process.h"
#include "engine/scene/log.h"

namespace sg::gl {
namespace {

// One triangle that covers the whole viewport; its corners come from the vertex number.
const char* kVertexShader = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What both passes share: the uniforms, the grain's noise and how far a pixel lies from the
// middle, 0 there and 1 in a corner.
const std::string kEffectsCommon = R"(#version 300 es
precision highp float;
precision highp int;
uniform float grain;
uniform float vignette;
uniform float frame;
uniform float aspect;
in vec2 vUv;
out vec4 colour;
// An integer hash of the pixel and the frame, from 0 to 1: the same on every driver.
float Noise(uvec2 p, uint f) {
  uint h = p.x * 1973u + p.y * 9277u + f * 26699u;
  h = (h ^ (h >> 13u)) * 1274126177u;
  h ^= h >> 16u;
  return float(h & 1023u) / 1023.0;
}
float Reach(vec2 fromMiddle) {
  return length(fromMiddle * vec2(aspect, 1.0)) / length(vec2(aspect, 1.0) * 0.5);
}
)";

// The picture is premultiplied, and stays so: the fringes move red and blue apart, the
// vignette darkens towards the corners, the grain adds a little noise where there is colour.
const std::string kFragmentShader = kEffectsCommon + R"(
uniform sampler2D scene;
uniform float aberration;
void main() {
  vec2 fromMiddle = vUv - 0.5;
  vec4 c = texture(scene, vUv);
  if (aberration > 0.0) {  // the two further reads only when the fringes are on
    vec2 shift = fromMiddle * aberration * 0.02;
    c.r = texture(scene, vUv + shift).r;
    c.b = texture(scene, vUv - shift).b;
  }
  c.rgb *= 1.0 - vignette * 0.75 * smoothstep(0.45, 1.0, Reach(fromMiddle));
  float n = Noise(uvec2(gl_FragCoord.xy), uint(frame)) - 0.5;
  c.rgb = clamp(c.rgb + n * grain * 0.2 * c.a, 0.0, c.a);
  colour = c;
}
)";

// The vignette and the grain laid over the picture by blending, for (ONE, ONE_MINUS_SRC_ALPHA):
// what lies below keeps (1 - v)(1 - k) of itself, v the vignette's darkening and k the grain's
// pull towards its noise, and the noise adds k of its own grey. The grain's pull is sized so that
// it moves a colour about as far as the picture's own grain does.
const std::string kOverlayShader = kEffectsCommon + R"(
void main() {
  float v = vignette * 0.75 * smoothstep(0.45, 1.0, Reach(vUv - 0.5));
  float k = grain * 0.2;
  float n = Noise(uvec2(gl_FragCoord.xy), uint(frame));
  colour = vec4(vec3(n * k), 1.0 - (1.0 - v) * (1.0 - k));
}
)";

}  // namespace

ScreenEffects::ScreenEffects() {
  program_ = LinkProgram(kVertexShader, kFragmentShader.c_str(), "screen effects");
  aberrationLoc_ = glGetUniformLocation(program_, "aberration");
  grainLoc_ = glGetUniformLocation(program_, "grain");
  vignetteLoc_ = glGetUniformLocation(program_, "vignette");
  frameLoc_ = glGetUniformLocation(program_, "frame");
  aspectLoc_ = glGetUniformLocation(program_, "aspect");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "scene"), 0);
  overlay_ = LinkProgram(kVertexShader, kOverlayShader.c_str(), "screen effects overlay");
  overlayGrainLoc_ = glGetUniformLocation(overlay_, "grain");
  overlayVignetteLoc_ = glGetUniformLocation(overlay_, "vignette");
  overlayFrameLoc_ = glGetUniformLocation(overlay_, "frame");
  overlayAspectLoc_ = glGetUniformLocation(overlay_, "aspect");
  glGenVertexArrays(1, &vao_);
}

ScreenEffects::~ScreenEffects() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (texture_) glDeleteTextures(1, &texture_);
  if (stencil_) glDeleteRenderbuffers(1, &stencil_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
  glDeleteProgram(overlay_);
}

bool ScreenEffects::NeedsPicture(const PostProcessProfile& profile) {
  return profile.chromaticAberration > 0;
}

void ScreenEffects::Overlay(glm::ivec4 viewport, const PostProcessProfile& profile) {
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glUseProgram(overlay_);
  glUniform1f(overlayGrainLoc_, profile.grain);
  glUniform1f(overlayVignetteLoc_, profile.vignette);
  glUniform1f(overlayFrameLoc_, float(frame_++ % 1024));
  glUniform1f(overlayAspectLoc_, viewport.w > 0 ? float(viewport.z) / float(viewport.w) : 1.f);
  glBindVertexArray(vao_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void ScreenEffects::Begin(glm::ivec2 size) {
  if (size != size_) {
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!stencil_) glGenRenderbuffers(1, &stencil_);  // for sprite masks
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::Error("screen effects: framebuffer incomplete");
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size.x, size.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ScreenEffects::End(GLuint target, glm::ivec4 viewport, const PostProcessProfile& profile) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  glUseProgram(program_);
  glUniform1f(aberrationLoc_, profile.chromaticAberration);
  glUniform1f(grainLoc_, profile.grain);
  glUniform1f(vignetteLoc_, profile.vignette);
  glUniform1f(frameLoc_, float(frame_++ % 1024));
  glUniform1f(aspectLoc_, size_.y > 0 ? float(size_.x) / float(size_.y) : 1.f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace sg::gl
