#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh3d.h"

namespace sg {
namespace {

// Every triangle of a closed convex shape faces away from its middle.
void ExpectFacesOutwards(const MeshData& m) {
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (size_t k = 0; k < m.indices.size(); k += 3) {
    glm::vec3 a = m.positions[m.indices[k]], b = m.positions[m.indices[k + 1]],
              c = m.positions[m.indices[k + 2]];
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-6f) continue;  // the sliver triangles at a sphere's poles
    EXPECT_GT(glm::dot(n, (a + b + c) / 3.f), 0) << "triangle " << k / 3;
  }
}

TEST(Mesh3D, ShapesAreClosedAndWoundOutwards) {
  ExpectFacesOutwards(MakeBox({2, 1, 3}));
  ExpectFacesOutwards(MakeCylinder(0.5f, 2, 12));
  ExpectFacesOutwards(MakeSphere(1, 16));
  EXPECT_EQ(MakeCylinder(1, 1, 1).indices.size(), MakeCylinder(1, 1, 3).indices.size());
}

TEST(Mesh3D, RaysMeetThePlacedShapeAtItsNearSide) {
  MeshData box = MakeBox({2, 2, 2});
  glm::mat4 model = glm::translate(glm::mat4(1), glm::vec3(0, 0, 5));
  struct Case {
    glm::vec3 origin, direction;
    float distance;  // negative: a miss
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}, 4},        // straight on: the near face at z = 4
      {{0.9f, 0.9f, 0}, {0, 0, 1}, 4},  // near a corner, still on it
      {{1.5f, 0, 0}, {0, 0, 1}, -1},    // beside it
      {{0, 0, 0}, {0, 0, -1}, -1},      // looking away
      {{0, 0, 10}, {0, 0, -1}, 4},      // from behind: the far face at z = 6
  };
  for (const Case& c : cases) {
    float d = RayMeshDistance(box, model, c.origin, c.direction);
    if (c.distance < 0)
      EXPECT_LT(d, 0);
    else
      EXPECT_NEAR(d, c.distance, 1e-4);
  }
}

}  // namespace
}  // namespace sg
