#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_sheet.h"

namespace sg {

bool NamesASprite(const std::string& name, const Value& at, Resolver& r) {
  if (name.empty() || SpriteLibrary::Get().Find(name)) return true;
  r.Fail(at, "no sprite named \"" + name + "\"");
  return false;
}

void Sprite::Describe(Schema<Sprite>& s) {
  s.Field("sprite", &Sprite::sprite, NamesASprite);
  s.Field("color", &Sprite::color);
  s.Field("sortingOrder", &Sprite::sortingOrder);
  s.Field("flipX", &Sprite::flipX);
  s.Field("flipY", &Sprite::flipY);
  s.Field("maskInteraction", &Sprite::maskInteraction);
  s.Operation("SetSprite", &Sprite::SetSprite);
  s.Operation("SetColor", &Sprite::SetColor);
}

const SpriteFrame* Sprite::frame() const {
  if (sprite != resolved_) {
    resolved_ = sprite;
    frame_ = sprite.empty() ? nullptr : SpriteLibrary::Get().Find(sprite);
  }
  return frame_;
}

void Sprite::Awake() { PlaceOnSheet(); }

void Sprite::SetSprite(std::string name) {
  sprite = std::move(name);
  PlaceOnSheet();  // only the first drawing places an object that has no place yet
}

void Sprite::PlaceOnSheet() {
  if (placed_ || sprite.empty()) return;
  const SpriteFrame* f = frame();
  if (!f) return;
  placed_ = true;
  Transform& t = transform();
  if (t.positioned()) return;
  glm::vec2 p = f->worldPivot();
  t.SetLocalPosition({p.x, p.y, t.localPosition().z});
}

bool Sprite::visible() const { return color.a > 0 && frame() != nullptr; }

namespace {
// A local rectangle's corners in the world: bottom left, bottom right, top right, top left.
void WorldCornersOf(const glm::mat4& m, glm::vec4 r, glm::vec3 out[4]) {
  glm::vec2 c[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(c[i], 0, 1));
}
}  // namespace

bool Sprite::WorldCorners(glm::vec3 out[4]) const {
  const SpriteFrame* f = frame();
  if (!f) return false;
  WorldCornersOf(transform().WorldMatrix(), f->localRect(), out);
  return true;
}

// Only a picture drawn as it was baked hides what lies under it: fully tinted, unmasked,
// unturned and unmirrored, its opaque part reaching over the whole rectangle.
bool Sprite::Hides(glm::vec4 r) const {
  const SpriteFrame* f = frame();
  // Painted pixels may have cut holes where the bake saw none.
  if (!f || pixels_ || f->solidRect.z <= 0 || color.a < 1 || maskInteraction != Masking::None ||
      flipX || flipY)
    return false;
  glm::mat4 m = transform().WorldMatrix();
  if (std::abs(m[0][1]) > 1e-5f || std::abs(m[1][0]) > 1e-5f || m[0][0] <= 0 || m[1][1] <= 0)
    return false;
  glm::vec4 s = f->localSolidRect();
  glm::vec2 lo = glm::vec2(m * glm::vec4(s.x, s.y, 0, 1));
  glm::vec2 hi = glm::vec2(m * glm::vec4(s.x + s.z, s.y + s.w, 0, 1));
  constexpr float kSlack = 1e-3f;
  return lo.x <= r.x + kSlack && lo.y <= r.y + kSlack && hi.x >= r.x + r.z - kSlack &&
         hi.y >= r.y + r.w - kSlack;
}

namespace {

// The bake's solid rectangles of a frame drawn by `m`, turned or not, mirrored or not, less a
// little over half a texel all round: a pixel sampled nearer their edge blends in texels beyond.
void SolidQuads(Painter& painter, const SpriteFrame* f, const glm::mat4& m, bool flipX, bool flipY,
                std::vector<std::array<glm::vec3, 4>>& out) {
  if (f->solidRect.z <= 0 || f->solidRect.w <= 0) return;
  glm::vec2 size(f->atlasRect.z, f->atlasRect.w);
  if (size.x <= 0 || size.y <= 0 || painter.PictureSize(f->page).x <= 0) return;
  glm::vec4 r = f->localRect();
  // Columns run along x and rows down y, unless flipped.
  auto x = [&](float t) { return r.x + (flipX ? 1 - t / size.x : t / size.x) * r.z; };
  auto y = [&](float t) { return r.y + (flipY ? t / size.y : 1 - t / size.y) * r.w; };
  auto add = [&](glm::vec4 solid) {
    // The solid texels, counted from the picture's top left.
    glm::vec2 at(f->sheetRect);
    glm::vec2 lo = glm::round((glm::vec2(solid) - at) * f->bakeScale);
    glm::vec2 hi =
        glm::round((glm::vec2(solid.x + solid.z, solid.y + solid.w) - at) * f->bakeScale);
    constexpr float kInset = 0.6f;
    lo = glm::max(lo, glm::vec2(0)) + kInset;
    hi = glm::min(hi, size) - kInset;
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    float x0 = std::min(x(lo.x), x(hi.x)), x1 = std::max(x(lo.x), x(hi.x));
    float y0 = std::min(y(lo.y), y(hi.y)), y1 = std::max(y(lo.y), y(hi.y));
    glm::vec2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::array<glm::vec3, 4> quad;
    for (int i = 0; i < 4; ++i) quad[i] = glm::vec3(m * glm::vec4(c[i], 0, 1));
    out.push_back(quad);
  };
  add(f->solidRect);
  for (glm::vec4 more : f->moreSolid) add(more);
}
}  // namespace

void Sprite::OpaqueQuads(Painter& painter, std::vector<std::array<glm::vec3, 4>>& out) const {
  const SpriteFrame* f = frame();
  // Painted pixels may have cut holes where the bake saw none.
  if (!f || pixels_ || color.a < 1 || maskInteraction != Masking::None) return;
  SolidQuads(painter, f, transform().WorldMatrix(), flipX, flipY, out);
}

void Sprite::Draw(Painter& painter) {
  const SpriteFrame* f = frame();
  if (!f) return;
  if (maskInteraction != Masking::None) painter.SetMasking(maskInteraction);
  if (pixels_)
    DrawPixels(painter);
  else
    painter.DrawSprite(*f, transform().WorldMatrix(), f->localRect(), color, flipX, flipY);
  if (maskInteraction != Masking::None) painter.SetMasking(Masking::None);
}

void Sprite::DrawPixels(Painter& painter) const {
  const SpriteFrame* f = frame();
  if (!f || color.a <= 0) return;
  painter.Draw(pixels_, RectQuad(transform().WorldMatrix(), f->localRect(), {0, 0, 1, 1}, color,
                                 flipX, flipY));
}

std::shared_ptr<Image> Sprite::CopyPixels() const {
  const SpriteFrame* f = frame();
  if (!f) return nullptr;
  std::optional<Image> page = LoadPng(f->page);
  if (!page) return nullptr;
  glm::ivec4 a = f->atlasRect;
  auto out = std::make_shared<Image>(glm::ivec2(a.z, a.w));
  for (int y = 0; y < a.w; ++y)
    for (int x = 0; x < a.z; ++x) {
      int px = a.x + x, py = a.y + y;
      bool inside = px >= 0 && py >= 0 && px < page->size().x && py < page->size().y;
      out->Set(x, y, inside ? page->At(px, py) : glm::u8vec4(0));
    }
  return out;
}

void SpriteMask::Describe(Schema<SpriteMask>& s) {
  s.Field("sprite", &SpriteMask::sprite, NamesASprite);
  s.Field("alphaCutoff", &SpriteMask::alphaCutoff);
}

const SpriteFrame* SpriteMask::frame() const {
  return sprite.empty() ? nullptr : SpriteLibrary::Get().Find(sprite);
}

bool SpriteMask::visible() const { return frame() != nullptr; }

// The whole picture bounds the mask; its solid texels are in it for certain, as long as the
// cutoff lets a wholly solid pixel in.
bool SpriteMask::MaskArea(Painter& painter, std::array<glm::vec3, 4>& bounds,
                          std::vector<std::array<glm::vec3, 4>>& inside) const {
  const SpriteFrame* f = frame();
  if (!f) return false;
  glm::mat4 m = transform().WorldMatrix();
  WorldCornersOf(m, f->localRect(), bounds.data());
  if (alphaCutoff < 1) SolidQuads(painter, f, m, false, false, inside);
  return true;
}

void SpriteMask::Draw(Painter& painter) {
  const SpriteFrame* f = frame();
  if (!f) return;
  painter.SetMasking(Masking::WriteMask, alphaCutoff);
  painter.DrawSprite(*f, transform().WorldMatrix(), f->localRect(), glm::vec4(1));
  painter.SetMasking(Masking::None);
}

}  // namespace sg
