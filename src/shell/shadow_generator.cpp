#include "shell/shadow_generator.h"

#include "engine/physics/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/application.h"

namespace sg {

void ShadowGenerator::Describe(Schema<ShadowGenerator>& s) {
  using S = ShadowGenerator;
  s.Field("CheckPoints", &S::CheckPoints);
  s.Field("layerMask", &S::layerMask);
  s.Field("MaxRayLength", &S::MaxRayLength);
  s.Field("Bias", &S::Bias);
  s.Field("IsDrawArea", &S::IsDrawArea);
  s.Field("mat", &S::mat);
}

void ShadowGenerator::Start() { colli = object().Get<PolygonCollider2D>(); }

glm::vec2 ShadowGenerator::Foot(glm::vec2 marker) const {
  glm::vec2 start = marker + glm::vec2(Bias, 0);
  RaycastHit2D hit = Raycast2D(start, {0, -1}, MaxRayLength, layerMask);
  return hit ? hit.point : start - glm::vec2(0, MaxRayLength);
}

void ShadowGenerator::CalculateShadow() {
  std::vector<glm::vec2> markers;
  for (auto& ref : CheckPoints)
    if (Object* o = ref.get()) markers.emplace_back(o->transform().position());
  if (markers.empty()) {
    // No markers, no area: nothing to stand in, and nothing drawn.
    Points.clear();
    if (PolygonCollider2D* collider = colli.get()) collider->SetPath({});
    if (_mesh)
      if (auto* renderer = _mesh->Get<MeshRenderer>()) renderer->SetMesh({}, {});
    return;
  }

  // A later marker takes a place only when strictly beyond: the first of equals keeps it.
  glm::vec2 top = markers[0], right = markers[0], left = markers[0];
  for (glm::vec2 m : markers) {
    if (m.y > top.y) top = m;
    if (m.x > right.x) right = m;
    if (m.x < left.x) left = m;
  }
  Points = {top, left, Foot(left), Foot(right), right};

  // The world positions go in as they are, as the collider's own coordinates.
  if (PolygonCollider2D* collider = colli.get()) collider->SetPath(Points);
  if (IsDrawArea) DrawArea();
}

void ShadowGenerator::DrawArea() {
  if (!_mesh) {
    Object& child = app().CreateObject("mesh");
    child.SetParent(&object());
    child.Add<MeshRenderer>();
    _mesh = &child;
  }
  auto* renderer = _mesh->Get<MeshRenderer>();
  if (!renderer) return;
  // A fan from the first corner: (0, i + 1, i + 2) for each triangle.
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  for (glm::vec2 p : Points) vertices.emplace_back(p, 0);
  for (int i = 0; i + 2 < int(Points.size()); ++i)
    triangles.insert(triangles.end(), {0, i + 1, i + 2});
  renderer->color = mat;
  renderer->SetMesh(std::move(vertices), std::move(triangles));
}

}  // namespace sg
