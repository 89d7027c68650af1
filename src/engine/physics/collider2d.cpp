/*
 * Answers point and rectangle queries on flat colliders by moving between world and local space: a
 * point goes in through the inverse matrix, while a shape's corners go out through the matrix to
 * form its bounds. Scene-wide queries start from one list of live colliders, shared in a static
 * cache without a lock, so calls to All and OverlapBoxAll must not run at the same time on several
 * threads.
 */
#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/physics/rigidbody2d.h"
#include "engine/physics/rigidbody3d.h"
#include "engine/scene/application.h"

namespace sg {
void Collider2D::Describe(Schema<Collider2D>& s) {
  s.Field("offset", &Collider2D::offset);
  s.Field("isTrigger", &Collider2D::isTrigger);
}

bool Collider2D::OverlapPoint(glm::vec2 world) const {
  // Into the object's own units along the plane it stands in.
  glm::mat4 toLocal = glm::inverse(transform().WorldMatrix());
  glm::vec3 origin = transform().position();
  glm::vec3 local = glm::vec3(toLocal * glm::vec4(world, origin.z, 1));
  return ContainsLocal(glm::vec2(local) - offset);
}

std::vector<Collider2D*> Collider2D::All() {
  // A platformer casts many rays a frame; the walk over every object's components is done again
  // only once something in the scenes has changed.
  struct Cache {
    const Application* app = nullptr;
    uint64_t version = 0;
    std::vector<Collider2D*> live;
  };
  static Cache cache;
  if (!Application::Exists()) return {};
  auto& app = Application::Current();
  // A change that leaves StructureVersion alone goes unseen here, so whatever decides membership,
  // such as enabling a collider, has to move it.
  if (cache.app == &app && cache.version == Object::StructureVersion()) return cache.live;
  std::vector<Collider2D*> out;
  auto visit = [&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (auto* c : o.GetAll<Collider2D>())
      if (c->enabled()) out.push_back(c);
  };
  app.scene().ForEachObject(visit);
  app.persistent().ForEachObject(visit);
  cache = {&app, Object::StructureVersion(), out};
  return out;
}

std::vector<Collider2D*> Collider2D::OverlapBoxAll(const WorldBox& box, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : All()) {
    if (OnLayerMask(c->object().layer, layerMask) && c->WorldBounds().Overlaps(box))
      out.push_back(c);
  }
  return out;
}

WorldBox Collider2D::BoundsOf(const std::vector<glm::vec2>& local) const {
  glm::mat4 toWorld = transform().WorldMatrix();
  // Starts inside out so that the first point sets both corners; with no points it would stay that
  // way.
  WorldBox box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (glm::vec2 p : local) {
    glm::vec2 at(toWorld * glm::vec4(offset + p, 0, 1));
    box.min = glm::min(box.min, at);
    box.max = glm::max(box.max, at);
  }
  return box;
}

void BoxCollider2D::Describe(Schema<BoxCollider2D>& s) {
  s.Base<Collider2D>();
  s.Field("size", &BoxCollider2D::size);
}

WorldBox BoxCollider2D::WorldBounds() const {
  glm::vec2 h = size * 0.5f;
  return BoundsOf({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

bool BoxCollider2D::ContainsLocal(glm::vec2 p) const {
  // Edges count as inside; a negative size holds no point.
  return std::abs(p.x) <= size.x / 2 && std::abs(p.y) <= size.y / 2;
}

void CircleCollider2D::Describe(Schema<CircleCollider2D>& s) {
  s.Base<Collider2D>();
  s.Field("radius", &CircleCollider2D::radius);
}

WorldBox CircleCollider2D::WorldBounds() const {
  float r = radius;
  // The square's corners turn with the object, so at 45 degrees a radius of 0.5 gives a half-width
  // of about 0.71.
  return BoundsOf({{-r, -r}, {r, -r}, {r, r}, {-r, r}});
}

bool CircleCollider2D::ContainsLocal(glm::vec2 p) const {
  return glm::dot(p, p) <= radius * radius;
}

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& s) {
  s.Base<Collider2D>();
  s.Field("points", &PolygonCollider2D::points);
}

WorldBox PolygonCollider2D::WorldBounds() const {
  // Without an outline the bounds shrink to a single point at the offset.
  if (points.empty()) return BoundsOf({{0, 0}});
  return BoundsOf(points);
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 p) const {
  // Even-odd crossings of a ray towards +x.
  bool inside = false;
  size_t n = points.size();
  // j trails i and starts at the last point, so the closing edge is tested too; with no points the
  // loop never runs, and the wrapped n - 1 is not used.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    glm::vec2 a = points[i], b = points[j];
    // The first test passes only when the ends lie on different sides of p.y, so b.y - a.y is
    // never zero. For the square (0,0), (2,0), (2,2), (0,2) and p (1,1), the edge at x = 2 flips
    // the answer and the one at x = 0 does not: inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Add<BoxCollider2D>("BoxCollider2D");
  registry.Add<CircleCollider2D>("CircleCollider2D");
  registry.Add<PolygonCollider2D>("PolygonCollider2D");
  registry.Add<Rigidbody2D>("Rigidbody2D");
  registry.Add<PointEffector2D>("PointEffector2D");
  registry.Add<Rigidbody3D>("Rigidbody3D");
}

}  // namespace sg
