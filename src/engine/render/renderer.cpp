#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/cover.h"
#include "engine/render/drawable.h"
#include "engine/render/gl_batch.h"
#include "engine/render/lit_mesh.h"
#include "engine/render/post_process.h"
#include "engine/render/screen_effects.h"
#include "engine/render/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {
namespace {

struct Entry {
  Drawable* drawable;
  int order;
  size_t sceneIndex;
  bool mask = false;   // a sprite mask: laid into the stencil before the rest
  bool solid = false;  // a lit 3D part: its camera needs a depth buffer
};

// Every drawable that could draw this frame, in scene order (the running scene, then the
// persistent objects), and the first enabled sun among the objects, which lights the solid parts.
void Collect(std::vector<Entry>& world, std::vector<Entry>& screen, int& skipped,
             DirectionalLight*& sun) {
  auto& app = Application::Current();
  size_t index = 0;
  sun = nullptr;
  auto visit = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    if (!sun)
      if (auto* l = o.Get<DirectionalLight>(); l && l->enabled()) sun = l;
    for (auto* d : o.GetAll<Drawable>()) {
      if (!d->enabled()) continue;
      if (!d->visible()) {
        ++skipped;
        continue;
      }
      Entry e{d, d->drawOrder(), index++};
      e.mask = dynamic_cast<const SpriteMask*>(d) != nullptr;
      e.solid = dynamic_cast<const LitMesh*>(d) != nullptr;
      (d->space() == DrawSpace::World ? world : screen).push_back(e);
    }
  };
  app.scene().ForEachObject(visit);
  app.persistent().ForEachObject(visit);
}

void SortForCamera(std::vector<Entry*>& list, const Camera& cam) {
  glm::vec3 eye = cam.transform().position(), forward = cam.transform().forward();
  std::vector<std::pair<Entry*, float>> keyed;
  keyed.reserve(list.size());
  for (Entry* e : list)
    keyed.push_back({e, glm::dot(e->drawable->transform().position() - eye, forward)});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first->order != b.first->order) return a.first->order < b.first->order;
    if (a.second != b.second) return a.second > b.second;  // farther first
    return a.first->sceneIndex < b.first->sceneIndex;
  });
  for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].first;
}
// The world rectangle a flat, unturned camera shows; false for any other camera.
bool FlatView(const Camera& cam, glm::vec4& rect) {
  glm::quat q = cam.transform().rotation();
  if (!cam.orthographic || std::abs(std::abs(q.w) - 1) > 1e-5f) return false;
  glm::vec3 lo = cam.ViewportToWorldPoint({0, 0, 0}), hi = cam.ViewportToWorldPoint({1, 1, 0});
  rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

// Drops the flat pictures drawn before the last one that hides the whole view: a backdrop over
// another room's backdrop. Masks still go into the stencil and lit parts into the depth buffer,
// since what comes after may depend on them. Returns how many were left out.
int LeaveOutWhatIsHidden(std::vector<Entry*>& ordered, const Camera& cam) {
  glm::vec4 view;
  if (!FlatView(cam, view)) return 0;
  size_t cover = ordered.size();
  for (size_t i = ordered.size(); i-- > 0;) {
    const Entry* e = ordered[i];
    if (!e->mask && !e->solid && e->drawable->Hides(view)) {
      cover = i;
      break;
    }
  }
  if (cover == ordered.size()) return 0;
  size_t before = ordered.size();
  size_t i = 0;
  std::erase_if(ordered, [&](const Entry* e) { return i++ < cover && !e->mask && !e->solid; });
  return int(before - ordered.size());
}

glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b) {
  glm::ivec2 lo = glm::min(glm::ivec2(a), glm::ivec2(b));
  glm::ivec2 hi = glm::max(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
  return {lo, hi - lo};
}

// Where the camera's masks lie, for the batch to cut what is drawn against them: the pixels
// all of them fall within, and those their solid parts certainly fill.
void SetMaskArea(gl::Batch& batch, const std::vector<Entry*>& seen, const glm::mat4& toClip,
                 glm::ivec4 viewport) {
  glm::ivec4 bounds{0};
  std::vector<glm::ivec4> inside;
  std::array<glm::vec3, 4> quad;
  std::vector<std::array<glm::vec3, 4>> solid;
  for (const Entry* e : seen) {
    if (!e->mask) continue;
    solid.clear();
    if (!e->drawable->MaskArea(batch, quad, solid)) continue;
    glm::ivec4 px = PixelBounds(quad.data(), toClip, viewport, viewport);
    bounds = bounds.z <= 0 || bounds.w <= 0 ? px : Union(bounds, px);
    for (const auto& s : solid)
      if (glm::ivec4 in = PixelsInside(s.data(), toClip, viewport); in.z > 0 && in.w > 0)
        inside.push_back(in);
  }
  batch.SetMaskArea(bounds, std::move(inside));
}
}  // namespace

struct Renderer::Impl {
  gl::Batch batch;
  gl::ScreenEffects effects;
  GLuint fbo = 0, colour = 0, stencil = 0;
  glm::ivec2 fboSize{0};
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() {
  if (impl_->fbo) {
    glDeleteFramebuffers(1, &impl_->fbo);
    glDeleteRenderbuffers(1, &impl_->colour);
    glDeleteRenderbuffers(1, &impl_->stencil);
  }
}

std::unique_ptr<Renderer> Renderer::Create(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    if (error) *error = "no OpenGL ES context is current";
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer());
}

void Renderer::Finish() { glFinish(); }

void Renderer::DrawFrame(glm::ivec2 framebuffer, glm::ivec4 screen) {
  auto start = std::chrono::steady_clock::now();
  stats_ = {};
  glm::ivec2 size(screen.z, screen.w);
  if (!Application::Exists()) {  // nothing to show yet
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  std::vector<Camera*> cameras = Camera::allCameras();
  for (Camera* c : cameras) c->SetTargetSize(size);

  // One clear of the whole target, unless the first camera clears all of it anyway.
  bool covered = screen == glm::ivec4(0, 0, framebuffer) && !cameras.empty() &&
                 cameras[0]->clearFlags == CameraClear::SolidColor &&
                 cameras[0]->pixelRect() == glm::vec4(0, 0, size);
  glDisable(GL_DEPTH_TEST);
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  if (!covered) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  std::vector<Entry> world, overlay;
  DirectionalLight* sun = nullptr;
  Collect(world, overlay, stats_.skipped, sun);
  gl::Batch& batch = impl_->batch;
  batch.BeginFrame(uint64_t(Application::Current().clock().frameCount));
  if (sun) {
    glm::vec3 c = glm::vec3(sun->color) * sun->intensity;
    batch.SetLight(sun->transform().forward(), c, glm::vec3(sun->ambient));
  } else {
    batch.SetLight({0.45f, -0.6f, 0.66f}, glm::vec3(0.7f), glm::vec3(0.42f));
  }
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  for (Camera* cam : cameras) {
    glm::vec4 r = cam->pixelRect();
    glm::ivec4 vp(screen.x + int(r.x), screen.y + int(r.y), int(r.z), int(r.w));
    if (vp.z <= 0 || vp.w <= 0) continue;
    // A camera whose screen effects move the picture's colours (the fringes) draws into a picture
    // of its own first; its viewport is then that picture's whole, and the screen's origin moves
    // with it. The vignette and the grain alone are laid over the camera's drawing afterwards.
    auto* fx = cam->object().Get<PostProcessProfile>();
    bool effects = fx && fx->enabled() && fx->anyOn();
    bool picture = effects && gl::ScreenEffects::NeedsPicture(*fx);
    glm::ivec4 drawVp = vp;
    glm::ivec2 origin(screen.x, screen.y);
    if (picture) {
      impl_->effects.Begin({vp.z, vp.w});
      drawVp = {0, 0, vp.z, vp.w};
      origin -= glm::ivec2(vp.x, vp.y);
    }
    glViewport(drawVp.x, drawVp.y, drawVp.z, drawVp.w);
    if (cam->clearFlags == CameraClear::SolidColor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(drawVp.x, drawVp.y, drawVp.z, drawVp.w);
      glm::vec4 c = cam->clearColor;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
    }
    std::vector<Entry*> seen;
    for (Entry& e : world)
      if (cam->Sees(e.drawable->object().layer)) seen.push_back(&e);
    SortForCamera(seen, *cam);
    // The masks go down first, into a stencil cleared for this camera.
    std::vector<Entry*> ordered;
    ordered.reserve(seen.size());
    for (Entry* e : seen)
      if (e->mask) ordered.push_back(e);
    bool masked = !ordered.empty();
    for (Entry* e : seen)
      if (!e->mask) ordered.push_back(e);
    seen.swap(ordered);
    stats_.hidden += LeaveOutWhatIsHidden(seen, *cam);
    bool solid = std::any_of(seen.begin(), seen.end(), [](const Entry* e) { return e->solid; });
    if (masked || solid) {  // each camera's masks and depths are its own
      glEnable(GL_SCISSOR_TEST);
      glScissor(drawVp.x, drawVp.y, drawVp.z, drawVp.w);
      glClearStencil(0);
      glClearDepthf(1);
      glDepthMask(GL_TRUE);
      glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
    }
    // The pixels each opaque picture paints over outright, in drawing order: what is drawn
    // before it leaves them out. Masks and lit parts are drawn whole, for what they leave in
    // the stencil and the depth buffer.
    std::vector<glm::ivec4> covers;
    std::vector<size_t> coverOf;  // the place in `seen` of the picture each cover comes from
    std::vector<std::array<glm::vec3, 4>> quads;
    if (leaveOutCovered_)
      for (size_t i = 0; i < seen.size(); ++i) {
        if (seen[i]->mask || seen[i]->solid) continue;
        quads.clear();
        seen[i]->drawable->OpaqueQuads(batch, quads);
        for (const auto& quad : quads) {
          glm::ivec4 px = PixelsInside(quad.data(), cam->viewProjection(), drawVp);
          if (px.z <= 0) continue;
          covers.push_back(px);
          coverOf.push_back(i);
        }
      }
    stats_.covers += int(covers.size());
    batch.Begin(cam->viewProjection(), cam, size, origin, drawVp);
    if (masked && leaveOutCovered_) SetMaskArea(batch, seen, cam->viewProjection(), drawVp);
    size_t next = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
      while (next < coverOf.size() && coverOf[next] <= i) ++next;
      batch.SetCovers(std::span<const glm::ivec4>(covers).subspan(next));
      seen[i]->drawable->Draw(batch);
    }
    batch.SetCovers({});
    stats_.quads += batch.quads();
    stats_.drawCalls += batch.End();
    if (picture) {
      impl_->effects.End(GLuint(target), vp, *fx);
      ++stats_.drawCalls;
    } else if (effects) {
      impl_->effects.Overlay(vp, *fx);
      ++stats_.drawCalls;
    }
  }

  if (!overlay.empty()) {
    std::sort(overlay.begin(), overlay.end(), [](const Entry& a, const Entry& b) {
      return a.order != b.order ? a.order < b.order : a.sceneIndex < b.sceneIndex;
    });
    glViewport(screen.x, screen.y, screen.z, screen.w);
    glm::mat4 pixels = glm::ortho(0.f, float(size.x), 0.f, float(size.y), -1000.f, 1000.f);
    batch.Begin(pixels, nullptr, size, {screen.x, screen.y}, screen);
    for (Entry& e : overlay) e.drawable->Draw(batch);
    stats_.quads += batch.quads();
    stats_.drawCalls += batch.End();
  }
  for (Camera* c : cameras) c->SetTargetSize({0, 0});
  // A second at 60 frames a second: long enough for what blinks or comes back within a scene,
  // short enough that a scene's pictures are let go soon after it has been left. The first
  // frame of a new scene lets go at once of what it did not draw: the last scene's pictures
  // would otherwise be held beside the new one's for that second.
  uint64_t loads = Application::Current().scenesLoaded();
  batch.EndFrame(loads != scenesDrawn_ ? 0 : 60);
  scenesDrawn_ = loads;
  stats_.pictures = batch.picturesHeld();
  stats_.cpuMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::DrawOffscreen(glm::ivec2 size) {
  Impl& m = *impl_;
  if (m.fboSize != size) {
    if (m.fbo) {
      glDeleteFramebuffers(1, &m.fbo);
      glDeleteRenderbuffers(1, &m.colour);
      glDeleteRenderbuffers(1, &m.stencil);
    }
    glGenFramebuffers(1, &m.fbo);
    glGenRenderbuffers(1, &m.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, m.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &m.stencil);  // sprite masks need one, as the window has
    glBindRenderbuffer(GL_RENDERBUFFER, m.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m.stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::Error("offscreen picture: framebuffer incomplete");
    m.fboSize = size;
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
  DrawFrame(size, {0, 0, size});
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

Image Renderer::ReadOffscreen() {
  Impl& m = *impl_;
  glm::ivec2 size = m.fboSize;
  if (!m.fbo) return Image();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
  Image image(size);
  std::vector<uint8_t> rows(size_t(size.x) * size.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL reads from the bottom row up; pictures are kept top row first.
  size_t stride = size_t(size.x) * 4;
  for (int y = 0; y < size.y; ++y)
    std::copy_n(&rows[size_t(size.y - 1 - y) * stride], stride, image.data() + y * stride);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  return image;
}

}  // namespace sg
