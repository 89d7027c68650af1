#include "levels/chapter4/platformer/raycast_controller.h"

#include <cmath>

#include "engine/physics/raycast2d.h"

namespace sg {

void RaycastController::Awake() { coll = Ref<BoxCollider2D>(object().Get<BoxCollider2D>()); }

void RaycastController::Start() { OnStart(); }

WorldBox RaycastController::InnerBounds() const {
  WorldBox b = coll->WorldBounds();
  b.min += glm::vec2(skinWidth);
  b.max -= glm::vec2(skinWidth);
  return b;
}

void RaycastController::UpdateRaycastOrigins() {
  WorldBox b = InnerBounds();
  raycastOrigins.bottomLeft = b.min;
  raycastOrigins.bottomRight = {b.max.x, b.min.y};
  raycastOrigins.topLeft = {b.min.x, b.max.y};
  raycastOrigins.topRight = b.max;
}

void RaycastController::CalculateRaySpacing() {
  glm::vec2 size = InnerBounds().size();
  if (size.x < dstBetweenRays || size.y < dstBetweenRays) {
    horizontalRayCount = verticalRayCount = 1;
    horizontalRaySpacing = verticalRaySpacing = 0;
    return;
  }
  // Halves round to even, as the counts were first tuned with.
  horizontalRayCount = int(std::nearbyint(size.y / dstBetweenRays));
  verticalRayCount = int(std::nearbyint(size.x / dstBetweenRays));
  // A side just long enough for one ray (0.05 to 0.075) has nothing to space: its one ray
  // stands at the corner, as on a box too small to count.
  horizontalRaySpacing = horizontalRayCount > 1 ? size.y / float(horizontalRayCount - 1) : 0;
  verticalRaySpacing = verticalRayCount > 1 ? size.x / float(verticalRayCount - 1) : 0;
}

float AngleFromUp(glm::vec2 normal) {
  float len = glm::length(normal);
  if (len <= 0) return 0;
  float c = glm::clamp(normal.y / len, -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

bool HitTagged(const RaycastHit2D& hit, const char* tag) {
  return hit.collider && hit.collider->object().tag == tag;
}

}  // namespace sg
