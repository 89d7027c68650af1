/*
 * Moves the scenery frame by frame. BGScroller works out in Start how far one repeat reaches; its
 * Update goes along until it passes that mark and then returns to the start. MyWheelAnimation
 * makes its cabins in Start and places them anew in Update from the clock.
 */
#include "levels/chapter2/level2_07_scenery.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/application.h"

namespace sg {

void BGScroller::Describe(Schema<BGScroller>& s) {
  s.Field("speed", &BGScroller::speed);
  s.Field("switchtype", &BGScroller::switchtype);
  s.Check([](const BGScroller& b, const Value& at, Resolver& r) {
    if (b.switchtype == 1 && b.object().children().empty())
      r.Fail(at, "switchtype 1 repeats after the distance to the first child, and there is none");
  });
}

void BGScroller::Start() {
  StartPos = transform().position();
  float distance = 0;
  if (switchtype == 0) {
    glm::vec3 c[4];
    if (auto* sprite = object().Get<Sprite>(); sprite && sprite->WorldCorners(c))
      distance = std::abs(c[1].x - c[0].x);
  } else if (switchtype == 1) {
    if (Object* first = object().child(0))
      distance = std::abs(first->transform().position().x - StartPos.x);
  } else {
    return;  // SwitchPos stays at the origin
  }
  // A layer that starts at x = -10 and is 20 wide jumps back once it passes 10.
  SwitchPos = StartPos + glm::vec3(distance, 0, 0);
}

void BGScroller::Update() {
  float dt = float(Application::Current().clock().deltaTime);
  transform().SetPosition(transform().position() + transform().right() * (speed * dt));
  // The test looks at the world x and in one direction, so the layer has to move towards larger x
  // to come round.
  if (transform().position().x > SwitchPos.x) transform().SetPosition(StartPos);
}

void MyWheelAnimation::Describe(Schema<MyWheelAnimation>& s) {
  using W = MyWheelAnimation;
  s.Field("RotateSpeed", &W::RotateSpeed);
  s.Field("OrignalPoint", &W::OrignalPoint);
  s.Field("OriginalCar", &W::OriginalCar);
  s.Field("RotateParts", &W::RotateParts);
  s.Field("CarNum", &W::CarNum);
  s.Field("Radius", &W::Radius);
  s.Check([](const W& w, const Value& at, Resolver& r) {
    if (w.CarNum < 1) r.Fail(at, "CarNum must be at least 1: a wheel needs a cabin");
    if (!w.OriginalCar.t) r.Fail(at, "OriginalCar is missing: the cabins have no template");
  });
}

void MyWheelAnimation::Start() {
  if (!OriginalCar.t) return;
  for (int i = 0; i < CarNum; ++i) {
    Object* cabin = Instantiate(*OriginalCar.t);
    if (!cabin) continue;
    cabin->SetParent(&object(), false);
    Cars.emplace_back(cabin);
  }
}

void MyWheelAnimation::Update() {
  auto& clock = Application::Current().clock();
  if (!Cars.empty() && OrignalPoint && CarNum > 0) {
    // The angle comes from the clock's total time and not from added steps, so the cabins do not
    // drift. Eight cabins stand 45 degrees apart; at 10 degrees per second, after 9 seconds, cabin
    // 0 is at 90 degrees, straight above the centre.
    float base = std::fmod(RotateSpeed * float(clock.time), 360.f);
    // Radius follows the wheel's own scale: 2 at a scale of 0.5 gives a circle of 1.
    float r = Radius * transform().localScale().x;
    glm::vec3 centre = OrignalPoint->transform().position();
    for (size_t i = 0; i < Cars.size(); ++i) {
      if (!Cars[i]) continue;
      float theta = glm::radians(base + 360.f / float(CarNum) * float(i));
      Cars[i]->transform().SetPosition(centre + r * glm::vec3(std::cos(theta), std::sin(theta), 0));
    }
  }
  if (RotateParts) {
    glm::vec3 e = RotateParts->transform().localEulerAngles();
    RotateParts->transform().SetLocalEulerAngles(
        e + glm::vec3(0, 0, RotateSpeed * float(clock.deltaTime)));
  }
}

}  // namespace sg
