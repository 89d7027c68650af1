/*
 * Builds solids as triangle lists about the origin and finds where a ray meets one. Flat faces get
 * corners of their own, since a corner carries a single normal and neighbouring faces need
 * different ones; curved surfaces take the normal from the angle, so shading runs smoothly across
 * them. Triangles wind counter-clockwise seen from outside, which tells front faces from back
 * ones; the ray test ignores winding.
 */
#include "engine/render/mesh3d.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace sg {
namespace {

// Corners come in order round the face, counter-clockwise from outside; both triangles, a b c and
// c d a, take their winding from that. n has to be of unit length and point the same way out.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  auto base = uint32_t(m.positions.size());
  for (glm::vec3 p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m.indices.push_back(base + i);
}

void AddTriangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 n) {
  auto base = uint32_t(m.positions.size());
  for (glm::vec3 p : {a, b, c}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  for (uint32_t i : {0u, 1u, 2u}) m.indices.push_back(base + i);
}
}  // namespace

MeshData MakeBox(glm::vec3 size) {
  MeshData m;
  glm::vec3 h = size * 0.5f;
  // Each face seen from outside, corners counter-clockwise.
  AddQuad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  AddQuad(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z},
          {0, 0, -1});
  AddQuad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z},
          {-1, 0, 0});
  AddQuad(m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  AddQuad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
          {0, -1, 0});
  return m;
}

MeshData MakePrism(glm::vec3 size) {
  MeshData m;
  glm::vec3 h = size * 0.5f;
  // Perpendicular to the slope from (h.x, -h.y) up to (0, h.y), which runs along (-h.x, 2 h.y). A
  // prism 2 wide and 1 high has h.x = 1 and 2 h.y = 1, so its roof faces out at 45 degrees.
  glm::vec3 right = glm::normalize(glm::vec3(2 * h.y, h.x, 0));
  glm::vec3 left{-right.x, right.y, 0};
  AddTriangle(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {0, h.y, h.z}, {0, 0, 1});
  AddTriangle(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, h.y, -h.z}, {0, 0, -1});
  AddQuad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
          {0, -1, 0});
  AddQuad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {0, h.y, -h.z}, {0, h.y, h.z}, right);
  AddQuad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {0, h.y, h.z}, {0, h.y, -h.z}, left);
  return m;
}

MeshData MakeCylinder(float radius, float height, int segments) {
  MeshData m;
  segments = std::max(3, segments);
  float y0 = -height / 2, y1 = height / 2;
  auto ring = [&](int i) {
    float a = glm::two_pi<float>() * float(i) / float(segments);
    return glm::vec2(std::cos(a), std::sin(a));
  };
  for (int i = 0; i < segments; ++i) {
    glm::vec2 p = ring(i), q = ring(i + 1);
    // The side, smooth: each corner keeps the outward normal of its own angle.
    auto base = uint32_t(m.positions.size());
    for (auto [c, y] : {std::pair{p, y0}, {q, y0}, {q, y1}, {p, y1}}) {
      m.positions.push_back({c.x * radius, y, c.y * radius});
      m.normals.push_back({c.x, 0, c.y});
    }
    // The angle grows from x towards z, clockwise seen from above, so the side and the upper cap
    // take their corners in reverse to face outwards.
    for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + k);
    // The two caps, flat.
    for (float y : {y0, y1}) {
      glm::vec3 n(0, y > 0 ? 1 : -1, 0);
      auto b = uint32_t(m.positions.size());
      m.positions.push_back({0, y, 0});
      m.positions.push_back({p.x * radius, y, p.y * radius});
      m.positions.push_back({q.x * radius, y, q.y * radius});
      for (int k = 0; k < 3; ++k) m.normals.push_back(n);
      if (y > 0) {
        for (uint32_t k : {0u, 2u, 1u}) m.indices.push_back(b + k);
      } else {
        for (uint32_t k : {0u, 1u, 2u}) m.indices.push_back(b + k);
      }
    }
  }
  return m;
}

MeshData MakeSphere(float radius, int segments) {
  MeshData m;
  int rings = std::max(3, segments / 2), sides = std::max(3, segments);
  for (int r = 0; r <= rings; ++r) {
    float v = glm::pi<float>() * float(r) / float(rings);
    // 24 segments make 12 rings and 24 sides, so 13 rows of 25 corners. The last corner of a row
    // repeats the place of the first, which lets s + 1 index it without wrapping round.
    for (int s = 0; s <= sides; ++s) {
      float u = glm::two_pi<float>() * float(s) / float(sides);
      glm::vec3 n(std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u));
      m.positions.push_back(n * radius);
      m.normals.push_back(n);
    }
  }
  auto at = [&](int r, int s) { return uint32_t(r * (sides + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < sides; ++s)
      for (uint32_t i :
           {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s + 1), at(r + 1, s), at(r, s)})
        m.indices.push_back(i);
  return m;
}

float RayMeshDistance(const MeshData& mesh, const glm::mat4& model, glm::vec3 origin,
                      glm::vec3 direction) {
  float best = -1;
  for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
    // Corners go to world space first, so t is a world distance as long as direction has unit
    // length.
    glm::vec3 a(model * glm::vec4(mesh.positions[mesh.indices[k]], 1));
    glm::vec3 b(model * glm::vec4(mesh.positions[mesh.indices[k + 1]], 1));
    glm::vec3 c(model * glm::vec4(mesh.positions[mesh.indices[k + 2]], 1));
    // Möller and Trumbore: where the ray meets the triangle's plane, in its own coordinates.
    glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(direction, e2);
    float det = glm::dot(e1, p);
    // Near zero when the ray runs along the triangle's plane or the triangle has no area, as some
    // at a sphere's poles. Taking the absolute value lets back faces count, so a ray that starts
    // inside a solid meets its far wall.
    if (std::abs(det) < 1e-8f) continue;
    glm::vec3 s = origin - a;
    float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) continue;
    glm::vec3 q = glm::cross(s, e1);
    float v = glm::dot(direction, q) / det;
    if (v < 0 || u + v > 1) continue;
    float t = glm::dot(e2, q) / det;
    // A hit behind the origin has a negative t and is passed over; best < 0 means no hit so far.
    if (t >= 0 && (best < 0 || t < best)) best = t;
  }
  return best;
}

}  // namespace sg
