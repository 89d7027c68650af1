/*
 * Compares the two shapes' aspects and shrinks the one side that has room to spare.
 */
#include "engine/render/letterbox.h"

#include <cmath>

namespace sg {

glm::vec4 LetterboxRect(glm::vec2 outer, float aspect) {
  if (outer.x <= 0 || outer.y <= 0 || aspect <= 0) return {0, 0, 1, 1};
  float r = (outer.x / outer.y) / aspect;  // above 1: the screen is wider than the picture
  if (r < 1) return {0, (1 - r) / 2, 1, r};
  return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

glm::ivec4 LetterboxPixels(glm::ivec2 outer, float aspect) {
  glm::vec4 f = LetterboxRect(glm::vec2(outer), aspect);
  // 1920 by 1080 at aspect 4/3: r is 4/3 and the width fraction 0.75, so w is 1440 with bars of
  // 240.
  int w = int(std::lround(f.z * outer.x));
  int h = int(std::lround(f.w * outer.y));
  return {(outer.x - w) / 2, (outer.y - h) / 2, w, h};
}

}  // namespace sg
