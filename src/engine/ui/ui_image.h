// A picture on a canvas: a baked sprite by name, stretched over the rectangle whole, sliced
// (its corners kept at their size, by the sprite's slice border), or cut from the left for a
// fill; without a sprite, a plain colour.
#pragma once

#include <string>

#include "engine/ui/ui_graphic.h"

namespace sg {

struct SpriteFrame;

enum class ImageType { Simple, Sliced, Filled };

class UIImage : public UIGraphic {
 public:
  std::string sprite;           // "<folder>/<sheet>/<group>"; empty draws plain colour
  std::string type = "simple";  // "simple", "sliced" or "filled"
  float fillAmount = 1;         // for "filled": how much shows, from the left
  bool nativeSize = false;      // takes the sprite's size on the sheet when it wakes

  static void Describe(Schema<UIImage>& s);
  void Awake() override;

  void SetSprite(std::string name) { sprite = std::move(name); }
  void SetNativeSize();
  // A sprite shown in place of `sprite` (a button's pressed look); empty for none. It keeps
  // its place beside the usual sprite as both were drawn on the sheet, so that a pressed look
  // with a smaller shadow does not jump.
  std::string overrideSprite;

  ImageType imageType() const;
  const SpriteFrame* frame() const;  // null while the name does not resolve
  void DrawUI(Painter& painter, const UIPlacement& at, float alpha) override;

 private:
  ScreenRect AlignOverride(const ScreenRect& r, float scale, const SpriteFrame& o) const;
  void DrawFrame(Painter& painter, const SpriteFrame& f, const ScreenRect& r, float scale,
                 glm::vec4 colour);
  mutable const SpriteFrame* frame_ = nullptr;
  mutable std::string resolved_;
};

}  // namespace sg
