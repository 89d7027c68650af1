/*
 * Places each triangle in the world and passes it to the painter as a filled quad.
 */
#include "engine/render/mesh_renderer.h"

namespace sg {

void MeshRenderer::Describe(Schema<MeshRenderer>& s) {
  s.Field("vertices", &MeshRenderer::vertices);
  s.Field("triangles", &MeshRenderer::triangles);
  s.Field("color", &MeshRenderer::color);
  s.Field("sortingOrder", &MeshRenderer::sortingOrder);
}

void MeshRenderer::Draw(Painter& painter) {
  glm::mat4 model = transform().WorldMatrix();
  auto at = [&](int i) { return glm::vec3(model * glm::vec4(vertices[size_t(i)], 1)); };
  auto valid = [&](int i) { return i >= 0 && size_t(i) < vertices.size(); };
  // The painter fills quads: each triangle goes as one whose last two corners coincide.
  for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
    int a = triangles[k], b = triangles[k + 1], c = triangles[k + 2];
    // Has to come before at, which indexes vertices unchecked; a negative index is caught before
    // its cast to size_t.
    if (!valid(a) || !valid(b) || !valid(c)) continue;
    Quad q;
    q.corners[0] = at(a);
    q.corners[1] = at(b);
    q.corners[2] = q.corners[3] = at(c);
    q.color = color;
    painter.Fill(q);
  }
}

}  // namespace sg
