/*
 * Lets a finger drag the dividing line and works out, frame by frame, which things it leaves
 * touchable. The line stores its own place and the finger's at the press, then moves by the
 * finger's travel since. Each thing asks the line for its x at the thing's height and switches its
 * own collider to suit.
 */
#include "levels/chapter2/level2_10_sides.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace sg {
namespace {

glm::vec3 TouchInWorld(const Touch& t) {
  Camera* cam = Camera::main();
  return cam ? cam->ScreenToWorldPoint(glm::vec3(t.position, 0)) : glm::vec3(t.position, 0);
}

}  // namespace

void MiddleLine_210::Describe(Schema<MiddleLine_210>& s) {
  s.Field("IsCanDraw", &MiddleLine_210::IsCanDraw);
  s.Operation("BackToOriginPos", &MiddleLine_210::BackToOriginPos);
  s.Check([](const MiddleLine_210& l, const Value& at, Resolver& r) {
    if (!l.object().Get<Collider2D>())
      r.Fail(at, "the line has no collider: nothing can take hold of it");
  });
}

void MiddleLine_210::OnMouseDown() {
  const Input& in = Application::Current().input();
  if (!IsCanDraw || in.touchCount() != 1) return;
  MouseClickPos = TouchInWorld(*in.touch(0));
  LinePosWhenClick = transform().position();
  IsMouseClicked = true;
}

void MiddleLine_210::Update() {
  if (!IsCanDraw || !IsMouseClicked) return;
  const Input& in = Application::Current().input();
  if (in.touchCount() == 0) {
    IsMouseClicked = false;
    return;
  }
  // A second finger holds it where it is.
  if (in.touchCount() != 1 || in.touch(0)->phase != TouchPhase::Moved) return;
  // Measured from the press, so the line does not jump to the finger: a line at 1 gripped at 1.3
  // goes to 4 when the finger reaches 4.3. A result of 12 is cut to 8.7.
  float x = LinePosWhenClick.x + (TouchInWorld(*in.touch(0)) - MouseClickPos).x;
  transform().SetPosition({std::clamp(x, -kReach, kReach), 0, 0});
}

void MiddleLine_210::BackToOriginPos() {
  MoveTo(object(), OriginPos, {.time = 3s, .ease = Ease::EaseInOutCubic});
}

float MiddleLine_210::XAtHeight(float y) const {
  // For an upright line the tangent is huge and the lean practically nil; tilted 10 degrees, at
  // height 2, it is 2 / -5.67, about -0.35. Height counts from 0, where Update keeps the line.
  float z = glm::radians(transform().eulerAngles().z + 90.0f);
  return transform().position().x + y / std::tan(z);
}

void ItemClickTrigger_210::Describe(Schema<ItemClickTrigger_210>& s) {
  DescribeRates(s);
  s.Field("IsBoy", &ItemClickTrigger_210::IsBoy);
  s.Operation("SetCanClick", &ItemClickTrigger_210::SetCanClick);
  s.Check([](const ItemClickTrigger_210& item, const Value& at, Resolver& r) {
    if (!item.object().Get<BoxCollider2D>())
      r.Fail(at, "a thing of the split flat needs a box collider: its side is read from the box");
  });
}

bool ItemClickTrigger_210::OnItsSide() const {
  BoxCollider2D* box = collider();
  if (!box || !line) return false;
  float x = line->XAtHeight(transform().position().y);
  WorldBox b = box->WorldBounds();
  // With the line at x = 1, his box must end left of 0.8 and hers begin right of 1.2.
  return IsBoy ? b.max.x < x - kMargin : b.min.x > x + kMargin;
}

void ItemClickTrigger_210::SideCheck() {
  BoxCollider2D* box = collider();
  // Once IsCanClick is off the side no longer matters, since AcceptsTouch refuses by that flag
  // alone.
  if (!IsCanClick || !box || !line) return;
  IsCanBeSeen = OnItsSide();
  box->SetEnabled(IsCanBeSeen);
}

void ItemClickTrigger_210::Update() {
  SideCheck();
  EaseScale();
}

}  // namespace sg
