#include "engine/physics/raycast2d.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace sg {
namespace {
constexpr float kTiny = 1e-7f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

bool BoxCollider2D::EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction, glm::vec2& normal) const {
  // Slabs: the segment is inside the box where it is inside both pairs of sides.
  glm::vec2 d = b - a, half = size / 2.0f;
  float enter = 0, leave = 1;
  int enterAxis = -1;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(d[axis]) < kTiny) {
      if (std::abs(a[axis]) > half[axis]) return false;
      continue;
    }
    float t1 = (-half[axis] - a[axis]) / d[axis], t2 = (half[axis] - a[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) enter = t1, enterAxis = axis;
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  if (enterAxis < 0) return false;  // only a segment starting inside, which the caller handles
  fraction = enter;
  normal = {0, 0};
  normal[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
  return true;
}

bool CircleCollider2D::EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction,
                                  glm::vec2& normal) const {
  glm::vec2 d = b - a;
  float qa = glm::dot(d, d), qb = 2 * glm::dot(a, d), qc = glm::dot(a, a) - radius * radius;
  float disc = qb * qb - 4 * qa * qc;
  if (qa < kTiny || disc < 0 || radius <= 0) return false;
  float t = (-qb - std::sqrt(disc)) / (2 * qa);
  if (t < 0 || t > 1) return false;
  fraction = t;
  normal = (a + d * t) / radius;
  return true;
}

bool PolygonCollider2D::EnterLocal(glm::vec2 a, glm::vec2 b, float& fraction,
                                   glm::vec2& normal) const {
  glm::vec2 d = b - a;
  bool hit = false;
  size_t n = points.size();
  for (size_t i = 0; n >= 2 && i < n; ++i) {
    glm::vec2 p = points[i], e = points[(i + 1) % n] - p;
    float denom = Cross(d, e);
    if (std::abs(denom) < kTiny) continue;  // parallel: it meets this side nowhere alone
    float t = Cross(p - a, e) / denom, u = Cross(p - a, d) / denom;
    if (t < 0 || t > 1 || u < 0 || u > 1 || (hit && t >= fraction)) continue;
    hit = true;
    fraction = t;
    normal = glm::normalize(glm::vec2(e.y, -e.x));
    if (glm::dot(normal, d) > 0) normal = -normal;
  }
  return hit;
}

RaycastHit2D Raycast2D(glm::vec2 origin, glm::vec2 direction, float length, int layerMask) {
  RaycastHit2D best;
  if (glm::dot(direction, direction) < kTiny || !(length >= 0)) return best;
  direction = glm::normalize(direction);
  glm::vec2 end = origin + direction * length;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (Collider2D* c : Collider2D::All()) {
    if (!OnLayerMask(c->object().layer, layerMask)) continue;
    // Into the collider's own units along the plane it stands in, as OverlapPoint does; a
    // fraction along the segment is the same in both spaces.
    glm::mat4 toLocal = glm::inverse(c->transform().WorldMatrix());
    float z = c->transform().position().z;
    glm::vec2 a = glm::vec2(toLocal * glm::vec4(origin, z, 1)) - c->offset;
    glm::vec2 b = glm::vec2(toLocal * glm::vec4(end, z, 1)) - c->offset;
    float fraction = 0;
    glm::vec2 normal(0);
    if (c->ContainsLocal(a)) {
      fraction = 0;
      normal = -direction;
    } else if (c->EnterLocal(a, b, fraction, normal)) {
      // Normals go back to the world through the inverse transpose, so a stretched shape's
      // normals stay square to its sides.
      normal = glm::transpose(glm::mat2(toLocal)) * normal;
      normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : -direction;
    } else {
      continue;
    }
    float distance = fraction * length;
    if (distance >= bestDistance) continue;
    bestDistance = distance;
    best = {c, origin + direction * distance, normal, distance};
  }
  return best;
}

}  // namespace sg
