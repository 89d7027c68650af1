// Where an interface object stands: anchors (fractions of the parent's rectangle), a pivot, a
// position from the anchors and a size beyond them, all in the canvas's reference pixels. The
// 3D Transform stays for the world; an interface object's local scale still scales it about
// its pivot, so hover and pop tweens work on both.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class Canvas;

// A rectangle on the screen in pixels from the bottom left.
struct ScreenRect {
  glm::vec2 min{0}, size{0};
  glm::vec2 max() const { return min + size; }
  glm::vec2 centre() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
};

// Anchors and sizes as plain values; the defaults cover the parent.
struct RectLayout {
  glm::vec2 anchorMin{0}, anchorMax{1}, pivot{0.5f}, anchoredPosition{0}, sizeDelta{0};
};

class UIRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100, 100};

  static void Describe(Schema<UIRect>& s);

  // Stretches over the whole parent, with a margin on each side.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  void SetAnchoredPosition(glm::vec2 p) { anchoredPosition = p; }
  RectLayout layout() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
};

// The resolved placement of an object: its rectangle on the screen and the screen pixels per
// reference pixel there (the canvas's scale times the local scales on the way down).
struct UIPlacement {
  ScreenRect rect;
  float scale = 1;
};

// Places an object under its canvas. An object without a UIRect covers its parent's rectangle;
// a canvas covers the screen. Outside any canvas the screen is taken as the parent.
UIPlacement PlaceUI(const Object& object);
// One step of placing: a rectangle with these anchors under a parent placed at `parent`.
UIPlacement PlaceUnder(const UIPlacement& parent, const RectLayout& r, glm::vec2 localScale);

}  // namespace sg
