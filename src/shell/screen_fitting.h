// Fits a scene laid out for 16:9 (or 9:16) to the real screen, once, at start.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

// The screen's shape against 16:9: above 1 wider, below 1 taller.
float RatioTo16By9(glm::ivec2 screen);
// The camera viewport that letterboxes (bars above and below) or pillarboxes (bars at the sides)
// a 16:9 picture on a screen of ratio r.
glm::vec4 LetterboxRect(float r);

// Letterboxes or pillarboxes the camera of its object to 16:9.
class ScreenRatioFitter : public Component {
 public:
  static void Describe(Schema<ScreenRatioFitter>& s);
  void Start() override { UpdateRatio(); }
  void UpdateRatio();
};

// Portrait scenes: forces portrait, and widens or narrows the camera's field of view so that
// a 9:16 picture fits.
class ScreenRatioFitterProtrait : public Component {
 public:
  static void Describe(Schema<ScreenRatioFitterProtrait>& s);
  void Awake() override;
  void Start() override { UpdateRatio(); }
  void UpdateRatio();
};

class CanvasScaler;

// Tells its canvas scaler to follow the screen's width on screens taller than 16:9, and its
// height on wider ones; near 16:9 the scene's own setting stays.
class MyUIScalerAdjuster : public Component {
 public:
  static void Describe(Schema<MyUIScalerAdjuster>&) {}
  void Start() override;
  Ref<CanvasScaler> canvasscaler;
};

}  // namespace sg
