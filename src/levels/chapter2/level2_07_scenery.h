// Level 2-7's moving scenery: a layer of the night city that scrolls past the car window without
// end, and the Ferris wheel that turns with its cabins.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace sg {

// Moves along its own x axis at `speed` and jumps back to where it started once it has gone one
// repeat: its own drawing's width (switchtype 0) or the distance to its first child, a copy of
// it set one repeat behind (switchtype 1).
class BGScroller : public Component {
 public:
  static void Describe(Schema<BGScroller>& s);
  float speed = 0;
  int switchtype = 0;
  glm::vec3 StartPos{0};
  glm::vec3 SwitchPos{0};
  void Start() override;
  void Update() override;
};

// A turning wheel: CarNum cabins kept upright on a circle of Radius about OrignalPoint, and
// RotateParts (the spokes) turned at the same speed.
class MyWheelAnimation : public Component {
 public:
  static void Describe(Schema<MyWheelAnimation>& s);
  float RotateSpeed = 10;  // degrees per second
  Ref<Object> OrignalPoint;
  TemplateRef OriginalCar;
  Ref<Object> RotateParts;
  int CarNum = 8;
  float Radius = 2;
  std::vector<Ref<Object>> Cars;
  void Start() override;
  void Update() override;
};

}  // namespace sg
