// Pixels that an opaque picture drawn later paints over outright: whatever is drawn before it
// there need not be drawn. Rectangles are in framebuffer pixels (x, y, width, height from the
// bottom left), and a pixel belongs to one when its centre does.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace sg {

// The pixels two rectangles share (zero width or height when none).
glm::ivec4 Intersect(glm::ivec4 a, glm::ivec4 b);

// A rectangle of the pixels whose centres fall inside a flat convex quad (world corners: bottom
// left, bottom right, top right, top left) as `toClip` and `viewport` show it, cut to the
// viewport. Facing the camera squarely the quad is such a rectangle; turned, it is the largest
// one between its edges. Zero width when none is found, or when the quad reaches past the
// camera's near or far plane (where it is cut).
glm::ivec4 PixelsInside(const glm::vec3 corners[4], const glm::mat4& toClip, glm::ivec4 viewport);

// The pixels a quad may touch, within `clip`: all of `clip` when a corner lies behind the camera.
glm::ivec4 PixelBounds(const glm::vec3 corners[4], const glm::mat4& toClip, glm::ivec4 viewport,
                       glm::ivec4 clip);

// What of `area` none of `covers` takes, as rectangles that do not overlap (none: all covered).
// A cover that would cut what is left into more than `maxPieces` is passed over.
void Uncovered(glm::ivec4 area, std::span<const glm::ivec4> covers, size_t maxPieces,
               std::vector<glm::ivec4>& out);

}  // namespace sg
