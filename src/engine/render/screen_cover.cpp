/*
 * Fills a single quad from the origin to the painter's current screen size, so the cover fits
 * whatever size is being drawn.
 */
#include "engine/render/screen_cover.h"

namespace sg {

void ScreenCover::Describe(Schema<ScreenCover>& s) {
  s.Base<Drawable>();
  s.Field("color", &ScreenCover::color);
  s.Field("order", &ScreenCover::order);
}

void ScreenCover::Draw(Painter& painter) {
  glm::vec2 size = painter.screenSize();
  Quad q;
  q.corners[0] = {0, 0, 0};
  q.corners[1] = {size.x, 0, 0};
  q.corners[2] = {size.x, size.y, 0};
  q.corners[3] = {0, size.y, 0};
  q.color = color;
  painter.Fill(q);
}

}  // namespace sg
