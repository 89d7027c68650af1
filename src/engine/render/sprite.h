// A baked sprite drawn at its object. A sprite whose object was given no position of its own
// stands where its group was drawn on the sheet (relative to its parent), so scenes name the
// picture and type no coordinates.
#pragma once

#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/scene/tint.h"

namespace sg {

class Image;
struct SpriteFrame;

// A field check for sprite names in scene data: empty, or a sprite that exists.
bool NamesASprite(const std::string& name, const Value& at, Resolver& r);

class Sprite : public Drawable, public Tintable {
 public:
  std::string sprite;  // "<folder>/<sheet>/<group>"
  Color color;         // tint; alpha 0 hides it without switching it off
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Masking maskInteraction = Masking::None;  // 0 unmasked, 1 only inside masks, 2 only outside

  static void Describe(Schema<Sprite>& s);

  // Gives the object another drawing (a changed face); the object stays where it is.
  void SetSprite(std::string name);
  void SetColor(Color c) { color = c; }
  glm::vec4 tint() const override { return color; }
  void SetTint(const glm::vec4& c) override { color = c; }
  const SpriteFrame* frame() const;  // null while the name does not resolve

  // The drawing's corners in the world: bottom left, bottom right, top right, top left.
  bool WorldCorners(glm::vec3 out[4]) const;

  // Pixels painted at run time, drawn in place of the baked picture over the same rectangle
  // (a finger painting on it); null draws the baked picture again. Whoever paints them bumps
  // their version, so the drawn copy follows.
  void SetPixels(std::shared_ptr<const Image> pixels) { pixels_ = std::move(pixels); }
  const std::shared_ptr<const Image>& pixels() const { return pixels_; }
  // A copy of the baked picture: its block of the atlas page, top row first. Null when the
  // name does not resolve or the page does not load.
  std::shared_ptr<Image> CopyPixels() const;

  void Awake() override;
  int drawOrder() const override { return sortingOrder; }
  bool visible() const override;
  bool Hides(glm::vec4 worldRect) const override;
  void OpaqueQuads(Painter& painter, std::vector<std::array<glm::vec3, 4>>& out) const override;
  void Draw(Painter& painter) override;

 private:
  void PlaceOnSheet();
  void DrawPixels(Painter& painter) const;
  mutable const SpriteFrame* frame_ = nullptr;
  mutable std::string resolved_;  // the name frame_ belongs to
  bool placed_ = false;
  std::shared_ptr<const Image> pixels_;
};

// A sprite mask: its picture is not drawn but marks where masked sprites of its camera show
// (`maskInteraction` InsideMask) or do not (OutsideMask). Every mask a camera sees is laid
// before anything else that camera draws.
class SpriteMask : public Drawable {
 public:
  std::string sprite;
  float alphaCutoff = 0.2f;  // the picture's pixels at least this solid belong to the mask

  static void Describe(Schema<SpriteMask>& s);
  bool visible() const override;
  void Draw(Painter& painter) override;
  bool MaskArea(Painter& painter, std::array<glm::vec3, 4>& bounds,
                std::vector<std::array<glm::vec3, 4>>& inside) const override;

 private:
  const SpriteFrame* frame() const;
};

}  // namespace sg
