// An SDL window with an OpenGL ES 3 context, shared by both hosts (private to host/: it speaks
// SDL). The headless host keeps it hidden on SDL's offscreen driver.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace sg {

class GlSurface {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool visible = true;
    bool resizable = true;
  };
  // Null, with a message, when there is no display or no OpenGL ES 3.
  static std::unique_ptr<GlSurface> Open(const Options& options, std::string* error);
  ~GlSurface();
  GlSurface(const GlSurface&) = delete;

  SDL_Window* window() const { return window_; }
  glm::ivec2 drawableSize() const;
  glm::ivec2 windowSize() const;
  void MakeCurrent();
  void Swap() { SDL_GL_SwapWindow(window_); }

 private:
  GlSurface() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace sg
