// A component that draws. The renderer finds every active drawable of the running scenes each
// frame, sorts them and calls Draw: world drawables once for each camera that sees their layer,
// screen drawables (canvases over the whole screen) after all cameras, in pixels.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace sg {

enum class DrawSpace { World, Screen };

class Drawable : public Component {
 public:
  virtual DrawSpace space() const { return DrawSpace::World; }
  // Higher orders draw later, on top. Within one order a world drawable farther from the camera
  // draws first; ties keep the scene's order.
  virtual int drawOrder() const { return 0; }
  // False when there is nothing to draw this frame (no picture, or fully transparent): the
  // renderer skips it without a call.
  virtual bool visible() const { return true; }
  virtual void Draw(Painter& painter) = 0;
  // Whether what it draws this frame hides every pixel of that world rectangle (left, bottom,
  // width, height) outright: whatever is drawn before it there need not be drawn at all.
  virtual bool Hides(glm::vec4 worldRect) const { return false; }
  // Flat quads in the world (corners: bottom left, bottom right, top right, top left) inside
  // which what it draws this frame is wholly opaque, each pixel painted over outright: what is
  // drawn before it there need not be drawn. Added to `out`; none by default.
  virtual void OpaqueQuads(Painter& /*painter*/,
                           std::vector<std::array<glm::vec3, 4>>& /*out*/) const {}
  // For a mask: the flat quad its shape lies within (`bounds`), and quads wholly inside its
  // shape (added to `inside`), so that what is drawn against it can be cut to where it may
  // show. False for what is no mask, or a mask with no shape this frame.
  virtual bool MaskArea(Painter& /*painter*/, std::array<glm::vec3, 4>& /*bounds*/,
                        std::vector<std::array<glm::vec3, 4>>& /*inside*/) const {
    return false;
  }
};

}  // namespace sg
