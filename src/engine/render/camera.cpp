/*
 * Chooses which cameras draw and converts points between screen pixels, viewport fractions and the
 * world. Screen conversions pass through viewport space, where 0 to 1 spans the camera's pixel
 * rectangle. That rectangle supplies the aspect, which shapes both the projection matrix and the
 * extents used for points. In point conversions z is carried along unchanged as the distance in
 * front of the camera.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/application.h"
#include "engine/scene/host.h"

namespace sg {

void Camera::Describe(Schema<Camera>& s) {
  s.Field("orthographic", &Camera::orthographic);
  s.Field("orthographicSize", &Camera::orthographicSize);
  s.Field("fieldOfView", &Camera::fieldOfView);
  s.Field("nearClipPlane", &Camera::nearClipPlane);
  s.Field("farClipPlane", &Camera::farClipPlane);
  s.Field("rect", &Camera::rect);
  s.Field("depth", &Camera::depth);
  s.Field("clearFlags", &Camera::clearFlags);
  s.Field("clearColor", &Camera::clearColor);
  s.Field("cullingMask", &Camera::cullingMask);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (!Application::Exists()) return out;
  auto& app = Application::Current();
  auto collect = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (auto* c : o.GetAll<Camera>())
      if (c->enabled()) out.push_back(c);
  };
  app.scene().ForEachObject(collect);
  app.persistent().ForEachObject(collect);
  // Equal depths keep the scene's order.
  std::vector<std::pair<Camera*, size_t>> keyed;
  for (size_t i = 0; i < out.size(); ++i) keyed.push_back({out[i], i});
  // The index makes up for std::sort not being stable: depths 1, 0, 0 come out as indices 1, 2, 0.
  // Scene cameras were collected first, so they precede persistent ones of equal depth.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first->depth != b.first->depth ? a.first->depth < b.first->depth : a.second < b.second;
  });
  for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].first;
  return out;
}

// Prefers the first enabled camera on an active object tagged "MainCamera", even a persistent one
// over an untagged one in the scene. Without a tag the first enabled camera serves, and with no
// camera at all the result is null.
Camera* Camera::main() {
  Camera* first = nullptr;
  if (!Application::Exists()) return nullptr;
  auto& app = Application::Current();
  Camera* tagged = nullptr;
  auto look = [&](Object& o) {
    if (tagged || !o.activeInHierarchy()) return;
    for (auto* c : o.GetAll<Camera>()) {
      if (!c->enabled()) continue;
      if (!first) first = c;
      if (o.tag == "MainCamera") {
        tagged = c;
        return;
      }
    }
  };
  app.scene().ForEachObject(look);
  app.persistent().ForEachObject(look);
  return tagged ? tagged : first;
}

bool Camera::Sees(int layer) const {
  // The range is checked first because shifting by a negative count or by 32 and more is
  // undefined. A mask of 5 sees layers 0 and 2.
  return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(cullingMask) >> layer) & 1u);
}

glm::ivec2 Camera::screenSize() const {
  // A target size counts only when both sides are positive; otherwise the host's screen is used.
  if (targetSize_.x > 0 && targetSize_.y > 0) return targetSize_;
  return Application::Current().host().ScreenSize();
}

glm::vec4 Camera::pixelRect() const {
  // A rect reaching past the screen is cut to it, as the viewport is.
  glm::vec2 size(screenSize());
  // Both corners are clamped, not the size: a rect of (0.5, 0, 1, 1) on an 800 by 600 screen
  // becomes (400, 0, 400, 600) in pixels.
  glm::vec2 lo = glm::clamp(glm::vec2(rect.x, rect.y), 0.f, 1.f);
  glm::vec2 hi = glm::clamp(glm::vec2(rect.x + rect.z, rect.y + rect.w), 0.f, 1.f);
  return {lo.x * size.x, lo.y * size.y, (hi.x - lo.x) * size.x, (hi.y - lo.y) * size.y};
}

float Camera::aspect() const {
  glm::vec4 r = pixelRect();
  // A rectangle without height gets aspect 1, which avoids dividing by zero.
  return r.w > 0 ? r.z / r.w : 1;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The camera's own frame without its scale: scaling a camera does not zoom it.
  glm::mat4 frame =
      glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(frame);
}

glm::mat4 Camera::projectionMatrix() const {
  // Camera space looks down +z, so these are the left-handed forms.
  if (orthographic) {
    // The size is half the visible height: 5 at aspect 2 shows an area 20 wide and 10 high.
    float h = orthographicSize, w = h * aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec2 Camera::HalfExtentAt(float distance) const {
  // In perspective the extent grows with distance: a field of view of 90 degrees reaches 10 up and
  // 10 down at distance 10. Orthographic cameras ignore the distance.
  float h = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {h * aspect(), h};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  glm::vec4 r = pixelRect();
  // An empty rectangle yields 0 on that axis instead of a division by zero.
  return {r.z > 0 ? (screen.x - r.x) / r.z : 0, r.w > 0 ? (screen.y - r.y) / r.w : 0, screen.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  glm::vec2 half = HalfExtentAt(viewport.z);
  // Maps 0..1 to -1..1 around the view axis. In perspective a z of 0 puts every point at the
  // camera's position.
  glm::vec3 local((viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z);
  return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  glm::vec2 half = HalfExtentAt(local.z);
  // In perspective a point level with the camera has no extent to divide by, so it reports the
  // middle. Behind the camera the extents turn negative and mirror x and y, so callers must check
  // the sign of z.
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  glm::vec4 r = pixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  Ray ray;
  // The ray starts on the near plane, so distances along it are measured from there and not from
  // the camera.
  ray.origin = ScreenToWorldPoint({screen, nearClipPlane});
  if (orthographic) {
    ray.direction = transform().forward();
  } else {
    // A second point one unit deeper under the same pixel gives the slant of the perspective ray.
    glm::vec3 far = ScreenToWorldPoint({screen, nearClipPlane + 1});
    ray.direction = glm::normalize(far - ray.origin);
  }
  return ray;
}

bool Camera::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec4 r = pixelRect();
  // Lower edges belong to the rectangle and upper ones do not, so of two cameras meeting at x =
  // 400 only the right one claims that pixel.
  return screen.x >= r.x && screen.y >= r.y && screen.x < r.x + r.z && screen.y < r.y + r.w;
}

}  // namespace sg
