// His figure in level 8, dragged along the road to her: it stays on the line between where it
// stood and `TargetPos`, glides back while nobody holds it, cross-fades the pictures of the two
// of them with the distance covered, and raises "BoyStayWithGirl" once when it arrives.
#pragma once

#include <glm/glm.hpp>

#include "levels/common/line_drag.h"

namespace sg {

class DropItemController : public LineDrag {
 public:
  static void Describe(Schema<DropItemController>& s);

  Ref<Object> boy1, boy2, boy3, girl1, girl2, phone;
  bool IsUpdateColor = true;
  bool IsTrigged = false;

  void Start() override;
  void Update() override;
  void OnMouseDrag() override;

  // The pictures by the share of the road covered: him on his phone and her alone fade out as
  // he comes nearer.
  void UpdateAlpha();
  void OnHappyTalk();

 private:
  Routine HappyFade();
};

}  // namespace sg
