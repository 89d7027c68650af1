// A camera: what part of the world shows where on the screen. It looks along its object's
// forward axis (+z) with y up, so a 2D scene puts it at z = -10 looking at the sheet at z = 0.
//
// Screen points are pixels from the bottom left of the screen; their z is the distance in world
// units in front of the camera. Viewport points run from 0 to 1 across the camera's own rect.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5.4f;  // half the view's height in world units
  float fieldOfView = 60;         // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  glm::vec4 rect{0, 0, 1, 1};  // x, y, width, height as fractions of the screen
  float depth = 0;             // cameras draw from low to high depth
  CameraClear clearFlags = CameraClear::SolidColor;
  Color clearColor{0.23f, 0.19f, 0.29f, 1};
  int cullingMask = -1;  // one bit per object layer; -1 sees every layer

  static void Describe(Schema<Camera>& s);

  // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
  static Camera* main();
  // Every enabled camera of the running scenes, in drawing order (depth, then scene order).
  static std::vector<Camera*> allCameras();

  bool Sees(int layer) const;
  float aspect() const;           // of the camera's pixel rect
  glm::vec4 pixelRect() const;    // x, y, width, height in screen pixels
  glm::ivec2 screenSize() const;  // the host's, unless a target size is set
  void SetTargetSize(glm::ivec2 size) { targetSize_ = size; }  // drawing into a picture

  glm::mat4 worldToCameraMatrix() const;  // camera space: x right, y up, z forward
  glm::mat4 projectionMatrix() const;     // camera space to clip space (OpenGL's -1..1 depth)
  glm::mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  // The ray from the near plane through a screen point.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  // Whether a screen point falls inside the camera's rect.
  bool ContainsScreenPoint(glm::vec2 screen) const;

 private:
  glm::vec2 HalfExtentAt(float distance) const;  // half width and height of the view there
  glm::ivec2 targetSize_{0};
};

}  // namespace sg
