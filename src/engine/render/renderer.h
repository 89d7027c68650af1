// Draws the running application's scenes with OpenGL ES 3. Made by a host once it has a current
// context; the scenes' drawables never see it (they draw through a Painter).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace sg {

struct FrameStats {
  int drawCalls = 0;
  int quads = 0;
  int skipped = 0;   // drawables left out as invisible or fully transparent
  int hidden = 0;    // left out because an opaque picture drawn later covers the whole view
  int covers = 0;    // opaque rectangles whose pixels what is drawn before them leaves out
  int pictures = 0;  // picture files held as textures after the frame
  double cpuMs = 0;
};

class Renderer {
 public:
  // Needs a current OpenGL ES 3 context. Null, with a message, when it cannot start.
  static std::unique_ptr<Renderer> Create(std::string* error);
  ~Renderer();

  // Draws one frame into the bound framebuffer of size `framebuffer`, with the game's screen
  // at `screen` (x, y, width, height in pixels from the bottom left); outside it is black.
  void DrawFrame(glm::ivec2 framebuffer, glm::ivec4 screen);
  // Draws one frame into an offscreen picture of `size`, kept until the next.
  void DrawOffscreen(glm::ivec2 size);
  // Reads the offscreen picture back (premultiplied, top row first).
  Image ReadOffscreen();
  Image DrawToImage(glm::ivec2 size) {
    DrawOffscreen(size);
    return ReadOffscreen();
  }
  // Waits until the GPU has finished what was asked of it (for timing).
  void Finish();

  const FrameStats& lastFrame() const { return stats_; }
  // Whether what opaque pictures drawn later paint over, and what masks keep out, is left
  // undrawn (the picture is the same either way: switched off, it can be compared).
  void SetLeaveOutCovered(bool on) { leaveOutCovered_ = on; }

 private:
  Renderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  FrameStats stats_;
  bool leaveOutCovered_ = true;
  uint64_t scenesDrawn_ = 0;  // the application's scene count at the last frame drawn
};

}  // namespace sg
