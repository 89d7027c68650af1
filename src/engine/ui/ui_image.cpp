/*
 * Draws a sprite, or a plain colour when no name is set, as quads over the rectangle the canvas
 * gives. DrawUI takes overrideSprite before sprite, gets the frame from the cache in frame(), lets
 * AlignOverride move the rectangle for an override, and DrawFrame picks the whole, nine-piece or
 * filled form. Sizes on the sheet become screen sizes through `scale`, and atlas sizes through the
 * frame's bakeScale.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/render/sprite_sheet.h"
#include "engine/scene/log.h"

namespace sg {
namespace {

// Corners run from the lower left, counterclockwise with y up; the uv entries must keep the same
// order.
Quad MakeQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 colour) {
  Quad q;
  q.corners[0] = {lo.x, lo.y, 0};
  q.corners[1] = {hi.x, lo.y, 0};
  q.corners[2] = {hi.x, hi.y, 0};
  q.corners[3] = {lo.x, hi.y, 0};
  // uv y runs down the picture: the bottom corners take the larger v.
  q.uv[0] = {uvLo.x, uvHi.y};
  q.uv[1] = {uvHi.x, uvHi.y};
  q.uv[2] = {uvHi.x, uvLo.y};
  q.uv[3] = {uvLo.x, uvLo.y};
  q.color = colour;
  return q;
}

// Nine pieces: corners at their size (shrunk together when the rectangle is smaller), edges
// stretched one way, the middle both.
void DrawSliced(Painter& painter, const SpriteFrame& f, glm::vec2 page, const ScreenRect& r,
                float scale, glm::vec4 colour) {
  // A slice of 20 at scale 2 wants 40 on screen; in a 60 by 100 rectangle the least of 40, 30 and
  // 50 is 30, so the left and right corners meet and no middle column is left.
  float border = std::min({f.slice * scale, r.size.x * 0.5f, r.size.y * 0.5f});
  // The border in the atlas is not shrunk with the one on screen, so small corners still show
  // their whole picture.
  float atlasBorder = f.slice * f.bakeScale;
  glm::vec2 a0 = glm::vec2(f.atlasRect.x, f.atlasRect.y) / page;
  glm::vec2 a3 = glm::vec2(f.atlasRect.x + f.atlasRect.z, f.atlasRect.y + f.atlasRect.w) / page;
  glm::vec2 ab = glm::vec2(atlasBorder) / page;
  float xs[4] = {r.min.x, r.min.x + border, r.max().x - border, r.max().x};
  float ys[4] = {r.min.y, r.min.y + border, r.max().y - border, r.max().y};
  float us[4] = {a0.x, a0.x + ab.x, a3.x - ab.x, a3.x};
  float vs[4] = {a3.y, a3.y - ab.y, a0.y + ab.y,
                 a0.y};  // bottom of the screen is bottom of the picture
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Pieces squeezed to nothing are skipped.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      // vs falls as j climbs, so vs[j + 1] is the smaller v that MakeQuad expects in uvLo.
      painter.Draw(f.page, MakeQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]},
                                    {us[i + 1], vs[j]}, colour));
    }
}

}  // namespace

void UIImage::Describe(Schema<UIImage>& s) {
  s.Base<UIGraphic>();
  s.Field("color", &UIImage::color);
  s.Field("raycastTarget", &UIImage::raycastTarget);
  s.Field("sprite", &UIImage::sprite);
  s.Field("type", &UIImage::type);
  s.Field("fillAmount", &UIImage::fillAmount);
  s.Field("nativeSize", &UIImage::nativeSize);
  s.Operation("SetSprite", &UIImage::SetSprite);
  s.Operation("SetNativeSize", &UIImage::SetNativeSize);
}

void UIImage::Awake() {
  if (type != "simple" && type != "sliced" && type != "filled")
    log::Error(object().Path() + ": an image type is simple, sliced or filled, not \"" + type +
               "\"");
  if (nativeSize) SetNativeSize();
}

ImageType UIImage::imageType() const {
  if (type == "sliced") return ImageType::Sliced;
  if (type == "filled") return ImageType::Filled;
  return ImageType::Simple;
}

const SpriteFrame* UIImage::frame() const {
  const std::string& name = overrideSprite.empty() ? sprite : overrideSprite;
  // The library is asked only when the name changes. A failed lookup is kept as null too, so a
  // missing sprite is not searched for at each draw, and one added later under the same name is
  // not noticed until the name changes.
  if (name != resolved_) {
    resolved_ = name;
    frame_ = name.empty() ? nullptr : SpriteLibrary::Get().Find(name);
  }
  return frame_;
}

void UIImage::SetNativeSize() {
  // An override in place gives its own size here, since frame() prefers it.
  const SpriteFrame* f = frame();
  if (!f) return;
  UIRect* r = object().Get<UIRect>();
  if (!r) r = &object().Add<UIRect>();
  r->sizeDelta = {f->sheetRect.z, f->sheetRect.w};
}

void UIImage::DrawUI(Painter& painter, const UIPlacement& at, float alpha) {
  glm::vec4 colour = DrawColour(alpha);
  const ScreenRect& r = at.rect;
  if (colour.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
  std::string_view name = overrideSprite.empty() ? sprite : overrideSprite;
  if (name.empty()) {
    painter.Fill(MakeQuad(r.min, r.max(), {0, 0}, {1, 1}, colour));
    return;
  }
  // A name that does not resolve draws nothing, unlike an empty one.
  const SpriteFrame* f = frame();
  if (!f) return;
  ScreenRect placed = r;
  if (!overrideSprite.empty()) placed = AlignOverride(r, at.scale, *f);
  return DrawFrame(painter, *f, placed, at.scale, colour);
}

ScreenRect UIImage::AlignOverride(const ScreenRect& r, float scale, const SpriteFrame& o) const {
  // Looked up directly, because frame() would return the override.
  const SpriteFrame* base = sprite.empty() ? nullptr : SpriteLibrary::Get().Find(sprite);
  if (!base) return r;
  // Sheet y runs down: the bottom edges are y + height.
  glm::vec4 b = base->sheetRect, s = o.sheetRect;
  ScreenRect out = r;
  // For a base at (100, 50) sized 80 by 60 and an override at (102, 50) sized 76 by 56, scale 2
  // moves the corner by (4, 8) and changes the size by (-8, -8): the top edge stays, as on the
  // sheet.
  out.min += glm::vec2(s.x - b.x, (b.y + b.w) - (s.y + s.w)) * scale;
  out.size += glm::vec2(s.z - b.z, s.w - b.w) * scale;
  out.size = glm::max(out.size, glm::vec2(0));
  return out;
}

void UIImage::DrawFrame(Painter& painter, const SpriteFrame& frame, const ScreenRect& r,
                        float scale, glm::vec4 colour) {
  const SpriteFrame* f = &frame;
  glm::vec2 page(painter.PictureSize(f->page));
  // The page size divides the atlas coordinates below, so it must not be zero.
  if (page.x <= 0 || page.y <= 0) return;
  glm::vec2 uvLo = glm::vec2(f->atlasRect.x, f->atlasRect.y) / page;
  glm::vec2 uvHi =
      glm::vec2(f->atlasRect.x + f->atlasRect.z, f->atlasRect.y + f->atlasRect.w) / page;
  switch (imageType()) {
    case ImageType::Sliced:
      if (f->slice > 0) {
        DrawSliced(painter, *f, page, r, scale, colour);
        return;
      }
      break;
    case ImageType::Filled: {
      float k = std::clamp(fillAmount, 0.0f, 1.0f);
      if (k <= 0) return;
      glm::vec2 hi(r.min.x + r.size.x * k, r.max().y);
      // At 0.25 a 200 wide rectangle gets a 50 wide quad with the left quarter of the picture: u
      // is cut by the same share, so nothing is squeezed.
      painter.Draw(f->page,
                   MakeQuad(r.min, hi, uvLo, {uvLo.x + (uvHi.x - uvLo.x) * k, uvHi.y}, colour));
      return;
    }
    case ImageType::Simple:
      break;
  }
  painter.Draw(f->page, MakeQuad(r.min, r.max(), uvLo, uvHi, colour));
}

}  // namespace sg
