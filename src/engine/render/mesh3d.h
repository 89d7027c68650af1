// Solid shapes in three dimensions: the triangles of a part, with a normal at every corner, and
// the few shapes scene data builds models from (a box, a prism, a cylinder, a sphere). A model is a
// tree of objects, each with one shape, so an animator can open a lid or turn a key.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace sg {

struct MeshData {
  std::vector<glm::vec3> positions, normals;  // one normal per corner
  std::vector<uint32_t> indices;              // three per triangle, counter-clockwise outside
};

// Centred on the origin.
MeshData MakeBox(glm::vec3 size);
// A triangle in x-y (base `size.x` wide, `size.y` high, apex over the middle) drawn out
// `size.z` along z, centred on the origin as a box of that size is: a toy block's roof.
MeshData MakePrism(glm::vec3 size);
// Standing on the y axis, centred on the origin; `segments` round the side (at least 3).
MeshData MakeCylinder(float radius, float height, int segments);
MeshData MakeSphere(float radius, int segments);

// The nearest distance along a ray (origin, unit direction) at which it meets the mesh placed
// by `model`; negative when it misses.
float RayMeshDistance(const MeshData& mesh, const glm::mat4& model, glm::vec3 origin,
                      glm::vec3 direction);

}  // namespace sg
