// A canvas: an interface laid over the whole screen, above every camera. Canvases draw in the
// order of their sortOrder (then scene order); within one, objects draw in tree order, so a
// later sibling covers an earlier one. A canvas scaler turns the reference pixels that layouts
// are written in into screen pixels; canvas groups fade and block parts of the tree.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace sg {

// A component that places its object's children (a layout group); canvases run them before
// they draw or take touches.
class UILayoutController {
 public:
  virtual ~UILayoutController() = default;
  virtual void ApplyLayout() = 0;
};

class Canvas : public Drawable {
 public:
  int sortOrder = 0;
  // Covers the main camera's viewport instead of the whole screen, so that a scene that is
  // letterboxed to 16:9 keeps its interface over the picture it belongs to.
  bool fitCamera = false;

  static void Describe(Schema<Canvas>& s);
  void Awake() override;
  void Update() override;

  DrawSpace space() const override { return DrawSpace::Screen; }
  int drawOrder() const override { return sortOrder; }
  void Draw(Painter& painter) override;

  // The whole screen (or the main camera's viewport), at the scaler's factor.
  UIPlacement placement() const;
  UIPlacement placement(glm::vec2 screen) const;
  // Runs the layout groups of the tree, deepest first, so that parents measure laid-out
  // children. Drawing and touches do it themselves.
  void Layout();

  // Canvases that take part (enabled, on active objects), bottom first.
  static std::vector<Canvas*> AllInOrder();
};

class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution{1920, 1080};
  // 0 follows the screen's width, 1 its height; between, a blend of the two on a log scale,
  // so that a screen twice as wide and half as tall keeps the reference scale at 0.5.
  float matchWidthOrHeight = 0;

  static void Describe(Schema<CanvasScaler>& s);
  float ScaleFactor(glm::vec2 screen) const;
};

// Fades everything below it together, and can make it untouchable or let touches through.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(Schema<CanvasGroup>& s);
  void SetAlpha(float a) { alpha = a; }
  void SetInteractable(bool on) { interactable = on; }

  // Whether the groups on the object and above it allow interaction, up to its canvas.
  static bool AllowsInteraction(const Object& object);
};

}  // namespace sg
