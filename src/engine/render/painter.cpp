/*
 * Turns sprite frames into textured quads: the model matrix places the rect, the frame's atlas
 * pixels are divided by the page size, and the quad goes to the painter's own Draw. Rects run
 * bottom up while pictures run top down, so v is turned over on the way. A page of size zero did
 * not load, and its sprites are skipped before the division.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <utility>

#include "engine/render/sprite_sheet.h"

namespace sg {

Quad RectQuad(const glm::mat4& model, glm::vec4 rect, glm::vec4 uv, glm::vec4 color, bool flipX,
              bool flipY) {
  Quad q;
  glm::vec2 lo(rect.x, rect.y), hi(rect.x + rect.z, rect.y + rect.w);
  glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  for (int i = 0; i < 4; ++i) q.corners[i] = glm::vec3(model * glm::vec4(corners[i], 0, 1));
  float u0 = uv.x, v0 = uv.y, u1 = uv.z, v1 = uv.w;
  // Only the texture coordinates are swapped, so a flipped quad keeps its place and its winding.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // v0 is the picture's top row, which belongs at the top corners.
  q.uv[0] = {u0, v1};
  q.uv[1] = {u1, v1};
  q.uv[2] = {u1, v0};
  q.uv[3] = {u0, v0};
  q.color = color;
  return q;
}

void Painter::DrawSprite(const SpriteFrame& frame, const glm::mat4& model, glm::vec4 rect,
                         glm::vec4 color, bool flipX, bool flipY) {
  if (color.a <= 0) return;
  glm::vec2 page(PictureSize(frame.page));
  if (page.x <= 0 || page.y <= 0) return;
  glm::vec4 uv(frame.atlasRect.x / page.x, frame.atlasRect.y / page.y,
               (frame.atlasRect.x + frame.atlasRect.z) / page.x,
               (frame.atlasRect.y + frame.atlasRect.w) / page.y);
  Draw(frame.page, RectQuad(model, rect, uv, color, flipX, flipY));
}

void Painter::DrawSliced(const SpriteFrame& frame, const glm::mat4& model, glm::vec4 rect,
                         glm::vec4 color, float border) {
  if (frame.slice <= 0 || border <= 0) return DrawSprite(frame, model, rect, color);
  if (color.a <= 0) return;
  glm::vec2 page(PictureSize(frame.page));
  if (page.x <= 0 || page.y <= 0) return;
  // A panel smaller than its two borders shrinks them alike.
  float b = std::min({border, rect.z / 2, rect.w / 2});
  // With border 10, a rect 12 by 40 gives b = 6; a slice of 8 at bakeScale 2 then takes 8 * 2 *
  // 0.6 = 9.6 pixels. Shrinking both alike crops the corners at their usual scale instead of
  // squashing them.
  float t = frame.slice * frame.bakeScale * (b / border);  // the border in atlas pixels
  glm::vec4 a(frame.atlasRect);
  float xs[4] = {rect.x, rect.x + b, rect.x + rect.z - b, rect.x + rect.z};
  float ys[4] = {rect.y, rect.y + b, rect.y + rect.w - b, rect.y + rect.w};
  float us[4] = {a.x, a.x + t, a.x + a.z - t, a.x + a.z};
  float vs[4] = {a.y + a.w, a.y + a.w - t, a.y + t, a.y};  // bottom up, as ys run
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // A panel squeezed down to its borders has no middle (xs[1] meets xs[2]), and those empty
      // cells are left out.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Quad q;
      glm::vec2 c[4] = {
          {xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
      glm::vec2 uv[4] = {
          {us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
      for (int k = 0; k < 4; ++k) {
        q.corners[k] = glm::vec3(model * glm::vec4(c[k], 0, 1));
        q.uv[k] = uv[k] / page;
      }
      q.color = color;
      Draw(frame.page, q);
    }
}

}  // namespace sg
