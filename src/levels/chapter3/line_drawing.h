// A finger paints over a picture: the brush is stamped into a private copy of the picture's
// pixels, and a coarse grid of check points records where it went. As soon as the paint covers
// both end markers and the painted check points join them, "LineConected" is raised (again on
// every painting frame, until the listener stops the painting). The night balcony mends the
// fairy lights' broken track with it.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class Image;

// Colours compared channel by channel, as floats that differ by no more than rounding.
struct PellanExtension {
  static bool IsColorEqualTo(glm::vec4 c1, glm::vec4 c2);
};

class MyDrawLine : public Component {
 public:
  static void Describe(Schema<MyDrawLine>& s);

  Ref<Object> obj;                   // its Sprite shows the picture painted on
  std::shared_ptr<Image> myTexture;  // the painted copy, top row first
  glm::vec4 PaintColor{0, 0, 0, 1};  // channels of 0 or 1, stored exactly
  Ref<Object> StartPos, EndPos;      // the two ends of the line to draw
  float PaintSize = 40;              // brush radius in pixels; / 100 in world units
  glm::vec4 spriteRect{0};           // x min, y min, width, height in the world
  int texWidth = 0, texHeight = 0;
  int CheckPointCount_x = 50, CheckPointCount_y = 30;
  float CheckPointStep_x = 0, CheckPointStep_y = 0;
  glm::ivec2 StartPosInpixel{0}, EndPosInpixel{0};  // pixels from the bottom left
  std::vector<std::vector<bool>> CheckPoints;       // [x][y]: covered by the brush
  bool IsDrawing = false;

  void Start() override;
  void Update() override;

  // The set-up on given pixels covering `worldRect`; Start takes both from the sprite on `obj`.
  void SetUp(std::shared_ptr<Image> pixels, glm::vec4 worldRect);
  void SetDrawing(bool state) { IsDrawing = state; }
  void CreateCheckPoint();
  // Pixels from the bottom left, truncated toward zero.
  static glm::ivec2 GetPixelPosOnTexture(glm::vec2 pos, glm::vec4 texRect, glm::ivec2 texSize);
  // The same, when `pos` lies inside the rectangle (lower edges in, upper edges out).
  static bool GetPixelPosOnTexture(glm::vec2 pos, glm::vec4 texRect, glm::ivec2 texSize, int& x,
                                   int& y);
  void CheckPointUpdate(glm::vec2 MousePos, glm::vec4 rect);
  // One brush disc at pixel position `pos` (from the bottom left), clipped to the picture.
  static Image& Paint(glm::vec2 pos, float rad, glm::vec4 col, float hardness, Image& tex);
  void MyUpdateTexture(Image& tex);
  bool CheckLineIsDone(glm::ivec2 startPosInPixel, glm::ivec2 endPosInPixel, const Image& tex);
  void GetCheckPoint(glm::vec2 PosInWorld, glm::vec4 rect, int& Checkpoint_x,
                     int& Checkpoint_y) const;
  bool TryToConnectCheckList(int start_x, int start_y, int end_x, int end_y) const;
  static float GaussFalloff(float distance, float inRadius);

  // One painting step at a world point, as a finger there paints it.
  void PaintAt(glm::vec2 world);

 private:
  // The index box of check points within `r` of `v` (offset from the rect's corner).
  void IndexBox(glm::vec2 v, float r, glm::ivec2& lo, glm::ivec2& hi) const;
  glm::vec2 CheckPointAt(int x, int y) const {
    return {x * CheckPointStep_x, y * CheckPointStep_y};
  }
};

}  // namespace sg
