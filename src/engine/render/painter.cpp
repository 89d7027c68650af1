#include "engine/render/painter.h"

#include <utility>

#include "engine/render/sprite_sheet.h"

namespace sg {

void Painter::DrawSprite(const SpriteFrame& frame, const glm::mat4& model, glm::vec4 rect,
                         glm::vec4 color, bool flipX, bool flipY) {
  if (color.a <= 0) return;
  glm::vec2 page(PictureSize(frame.page));
  if (page.x <= 0 || page.y <= 0) return;
  Quad q;
  glm::vec2 lo(rect.x, rect.y), hi(rect.x + rect.z, rect.y + rect.w);
  glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  for (int i = 0; i < 4; ++i) q.corners[i] = glm::vec3(model * glm::vec4(corners[i], 0, 1));
  float u0 = frame.atlasRect.x / page.x, u1 = (frame.atlasRect.x + frame.atlasRect.z) / page.x;
  float v0 = frame.atlasRect.y / page.y, v1 = (frame.atlasRect.y + frame.atlasRect.w) / page.y;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // v0 is the picture's top row, which belongs at the top corners.
  q.uv[0] = {u0, v1};
  q.uv[1] = {u1, v1};
  q.uv[2] = {u1, v0};
  q.uv[3] = {u0, v0};
  q.color = color;
  Draw(frame.page, q);
}

}  // namespace sg
