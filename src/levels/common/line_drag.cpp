#include "levels/common/line_drag.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace sg {

void LineDrag::Describe(Schema<LineDrag>& s) {
  s.Field("IsCanDrag", &LineDrag::IsCanDrag);
  s.Field("TargetPos", &LineDrag::TargetPos);
  s.Field("gravityspeed", &LineDrag::gravityspeed);
}

void LineDrag::OnMouseDown() {
  if (Camera* cam = Camera::main()) screenPoint = cam->WorldToScreenPoint(transform().position());
}

glm::vec3 LineDrag::GetFootOfPerpendicular(glm::vec3 pt, glm::vec3 begin, glm::vec3 end) {
  glm::vec3 d = begin - end;
  // Summed in this order, in single precision, so that the projection lands where it always has.
  float n = (pt.x - begin.x) * d.x;
  n += (pt.y - begin.y) * d.y;
  n += (pt.z - begin.z) * d.z;
  double q = double(d.x) * double(d.x) + double(d.y) * double(d.y) + double(d.z) * double(d.z);
  if (q == 0) return begin;  // no line: the content check refuses such a scene
  double u = double(n) / q;
  return {float(begin.x + u * d.x), float(begin.y + u * d.y), float(begin.z + u * d.z)};
}

void LineDrag::SlideBackWhileLetGo() {
  auto& app = Application::Current();
  if (!IsCanDrag || app.input().touchCount() != 0) return;
  glm::vec3 at = transform().position();
  glm::vec3 to = OriginalPos - at;
  float step = gravityspeed * float(app.clock().deltaTime);
  float left = glm::length(to);
  transform().SetPosition(left <= step ? OriginalPos : at + to / left * step);
}

std::optional<glm::vec3> LineDrag::HeldPoint(bool& arrived) const {
  arrived = false;
  Camera* cam = Camera::main();
  const Touch* finger = Application::Current().input().touch(0);
  if (!cam || !finger || !TargetPos) return std::nullopt;
  glm::vec3 p = cam->ScreenToWorldPoint({finger->position, screenPoint.z});
  glm::vec3 target = TargetPos->transform().position();
  glm::vec3 at = GetFootOfPerpendicular(p, OriginalPos, target);
  // The line runs left or right; going back past the start, or on past the target, is read
  // along that direction only, so the figure's height on a sloping line does not matter.
  float forward = target.x >= OriginalPos.x ? 1.f : -1.f;
  if ((at.x - OriginalPos.x) * forward < 0) at = OriginalPos;
  arrived = (at.x - target.x) * forward > 0;
  return at;
}

}  // namespace sg
