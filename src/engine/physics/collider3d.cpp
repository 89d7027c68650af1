#include "engine/physics/collider3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/schema.h"

namespace sg {

void Collider3D::Describe(Schema<Collider3D>& s) { s.Field("center", &Collider3D::center); }

void BoxCollider3D::Describe(Schema<BoxCollider3D>& s) {
  s.Base<Collider3D>();
  s.Field("size", &BoxCollider3D::size);
}

void SphereCollider3D::Describe(Schema<SphereCollider3D>& s) {
  s.Base<Collider3D>();
  s.Field("radius", &SphereCollider3D::radius);
}

void PrismCollider3D::Describe(Schema<PrismCollider3D>& s) {
  s.Base<Collider3D>();
  s.Field("size", &PrismCollider3D::size);
}

void RegisterSolidColliderTypes(TypeRegistry& r) {
  r.Add<BoxCollider3D>("BoxCollider3D");
  r.Add<SphereCollider3D>("SphereCollider3D");
  r.Add<PrismCollider3D>("PrismCollider3D");
}

float Collider3D::RayDistance(const Ray& ray) const {
  // Into the object's own units; distances along the ray carry over through the fraction of the
  // transformed direction's length.
  glm::mat4 toLocal = glm::inverse(transform().WorldMatrix());
  glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1)) - center;
  glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
  float scale = glm::length(d);
  if (scale <= 0) return -1;
  float t = LocalRayDistance(o, d / scale);
  return t < 0 ? -1 : t / scale;
}

float BoxCollider3D::LocalRayDistance(glm::vec3 o, glm::vec3 d) const {
  // The slabs: the ray is inside the box between its last entry and its first exit.
  glm::vec3 h = size * 0.5f;
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      if (o[i] < -h[i] || o[i] > h[i]) return -1;
      continue;
    }
    float a = (-h[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return -1;
  }
  return enter;
}

float SphereCollider3D::LocalRayDistance(glm::vec3 o, glm::vec3 d) const {
  float b = glm::dot(o, d), c = glm::dot(o, o) - radius * radius;
  float disc = b * b - c;
  if (disc < 0) return -1;
  float t = -b - std::sqrt(disc);
  if (t < 0) t = c <= 0 ? 0 : -1;  // from inside, the ray meets it at once
  return t;
}

float PrismCollider3D::LocalRayDistance(glm::vec3 o, glm::vec3 d) const {
  // A convex solid is the meeting of its faces' half-spaces: the ray is inside between the last
  // plane it enters and the first it leaves.
  glm::vec3 h = size * 0.5f;
  glm::vec2 slope = glm::normalize(glm::vec2(2 * h.y, h.x));  // the sloped sides' outward normal
  struct Plane {
    glm::vec3 n;
    float d;  // n . p <= d inside
  } planes[] = {
      {{0, -1, 0}, h.y},
      {{0, 0, 1}, h.z},
      {{0, 0, -1}, h.z},
      {{slope.x, slope.y, 0}, slope.y * h.y},
      {{-slope.x, slope.y, 0}, slope.y * h.y},
  };
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (const Plane& p : planes) {
    float along = glm::dot(p.n, d), gap = p.d - glm::dot(p.n, o);
    if (std::abs(along) < 1e-9f) {
      if (gap < 0) return -1;
      continue;
    }
    float t = gap / along;
    if (along < 0)
      enter = std::max(enter, t);
    else
      leave = std::min(leave, t);
    if (enter > leave) return -1;
  }
  return enter;
}

std::vector<Collider3D*> Collider3D::All() {
  std::vector<Collider3D*> out;
  if (!Application::Exists()) return out;
  auto& app = Application::Current();
  auto visit = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (auto* c : o.GetAll<Collider3D>())
      if (c->enabled()) out.push_back(c);
  };
  app.scene().ForEachObject(visit);
  app.persistent().ForEachObject(visit);
  return out;
}

Collider3D* Collider3D::Raycast(const Ray& ray, float* distance) {
  Collider3D* best = nullptr;
  float nearest = 0;
  for (Collider3D* c : All()) {
    float t = c->RayDistance(ray);
    if (t >= 0 && (!best || t < nearest)) {
      best = c;
      nearest = t;
    }
  }
  if (distance) *distance = nearest;
  return best;
}

}  // namespace sg
