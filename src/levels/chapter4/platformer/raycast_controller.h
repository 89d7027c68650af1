// The console game's bodies move without the physics engine's dynamics: each carries a box and
// casts short rays from just inside its edges before every step, and the step is cut where the
// rays meet something. This base measures the box, decides how many rays each side gets and
// where they start; the character (controller2d.h) and the falling platforms
// (platform_controller.h) build their steps on it.
#pragma once

#include <glm/glm.hpp>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"

namespace sg {

struct RaycastHit2D;

class RaycastController : public Component {
 public:
  static constexpr float skinWidth = 0.015f;      // the rays start this far inside the box
  static constexpr float dstBetweenRays = 0.05f;  // aimed-for gap between neighbouring rays

  struct RaycastOrigins {
    glm::vec2 topLeft{0}, topRight{0}, bottomLeft{0}, bottomRight{0};
  };

  int collisionMask = 0;  // layers the rays meet (bit n for layer n)
  int horizontalRayCount = 0, verticalRayCount = 0;
  float horizontalRaySpacing = 0, verticalRaySpacing = 0;
  Ref<BoxCollider2D> coll;
  RaycastOrigins raycastOrigins;

  template <class C>
  static void DescribeBase(Schema<C>& s) {
    s.Field("collisionMask", &C::collisionMask);
  }

  void Awake() override;
  void Start() override;

  // The corners of the box as it stands now, shrunk by the skin on every side.
  void UpdateRaycastOrigins();
  // Ray counts and spacings from the box's size; measured once, before the first frame.
  void CalculateRaySpacing();

 protected:
  // The steps before the first frame, in order; a controller adds its own after the base's.
  virtual void OnStart() { CalculateRaySpacing(); }
  // The box's world bounds shrunk by the skin.
  WorldBox InnerBounds() const;
};

// The angle in degrees between a surface's normal and straight up: 0 on flat ground.
float AngleFromUp(glm::vec2 normal);
// 1 for zero and above, -1 below.
inline float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }
// Whether the object hit carries the tag.
bool HitTagged(const RaycastHit2D& hit, const char* tag);

}  // namespace sg
