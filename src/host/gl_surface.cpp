#include "host/gl_surface.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sg {

namespace {
// Atlas pages and the software driver's copies of them are blocks of many megabytes that come
// and go with the scenes. The C library would start keeping such blocks once one is freed, and
// the process would only grow; a fixed threshold hands every large block back when it goes.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
}  // namespace

std::unique_ptr<GlSurface> GlSurface::Open(const Options& o, std::string* error) {
  ReturnLargeBlocks();
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  std::unique_ptr<GlSurface> s(new GlSurface());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);   // for solid 3D parts
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // room for sprite masks
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  s->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.size.x, o.size.y, flags);
  if (!s->window_) return fail("cannot open a window");
  s->context_ = SDL_GL_CreateContext(s->window_);
  if (!s->context_) return fail("no OpenGL ES 3 context");
  SDL_GL_MakeCurrent(s->window_, s->context_);
  return s;
}

GlSurface::~GlSurface() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlSurface::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

glm::ivec2 GlSurface::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 GlSurface::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

}  // namespace sg
