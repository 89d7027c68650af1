/*
 * Builds a part's triangles on first need, keeps them until a shape setting changes, and hands
 * them with the material's colours to the painter. Awake copies the colour fields into the
 * material; drawing, tint and visibility read the material alone. Ray tests and drawing share the
 * one cached mesh.
 */
#include "engine/render/lit_mesh.h"

namespace sg {

Color Material::GetColor(const std::string& name) const {
  // A name that was not set reads as opaque white.
  auto it = colors_.find(name);
  return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

void LitMesh::Describe(Schema<LitMesh>& s) {
  s.Field("shape", &LitMesh::shape, [](const std::string& v, const Value& at, Resolver& r) {
    if (v == "box" || v == "prism" || v == "cylinder" || v == "sphere") return true;
    r.Fail(at, "a shape is box, prism, cylinder or sphere, not \"" + v + "\"");
    return false;
  });
  s.Field("size", &LitMesh::size);
  s.Field("segments", &LitMesh::segments);
  s.Field("color", &LitMesh::color);
  s.Field("outlineColor", &LitMesh::outlineColor);
  s.Field("outlineWidth", &LitMesh::outlineWidth);
  s.Field("sortingOrder", &LitMesh::sortingOrder);
}

// Changes to the colour fields after this do not show; SetTint or the material recolours a running
// part.
void LitMesh::Awake() {
  material.SetColor("_Color", color);
  material.SetColor("_OutlineColor", outlineColor);
}

const MeshData& LitMesh::mesh() {
  if (!mesh_ || builtShape_ != shape || builtSize_ != size || builtSegments_ != segments) {
    MeshData m = shape == "cylinder" ? MakeCylinder(size.x / 2, size.y, segments)
                 : shape == "sphere" ? MakeSphere(size.x / 2, segments)
                 : shape == "prism"  ? MakePrism(size)
                                     : MakeBox(size);
    // A new object, not an edit in place, so anyone still sharing the old mesh keeps it unchanged.
    mesh_ = std::make_shared<MeshData>(std::move(m));
    builtShape_ = shape;
    builtSize_ = size;
    builtSegments_ = segments;
  }
  return *mesh_;
}

float LitMesh::RayDistance(glm::vec3 origin, glm::vec3 direction) {
  return RayMeshDistance(mesh(), transform().WorldMatrix(), origin, direction);
}

void LitMesh::Draw(Painter& painter) {
  // Called for its effect: it brings mesh_ up to date before the pointer is passed on.
  mesh();
  MeshLook look;
  look.color = material.GetColor("_Color");
  look.outlineColor = material.GetColor("_OutlineColor");
  look.outlineWidth = outlineWidth;
  painter.DrawMesh(mesh_, transform().WorldMatrix(), look);
}

void DirectionalLight::Describe(Schema<DirectionalLight>& s) {
  s.Field("color", &DirectionalLight::color);
  s.Field("intensity", &DirectionalLight::intensity);
  s.Field("ambient", &DirectionalLight::ambient);
}

}  // namespace sg
