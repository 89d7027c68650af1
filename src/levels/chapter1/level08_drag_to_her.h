// His figure in level 8, dragged along the road to her: it stays on the line between where it
// stood and `TargetPos`, glides back while nobody holds it, cross-fades the pictures of the two
// of them with the distance covered, and raises "BoyStayWithGirl" once when it arrives.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class DropItemController : public Component {
 public:
  static void Describe(Schema<DropItemController>& s);

  bool IsCanDrag = false;
  Ref<Object> TargetPos;
  glm::vec3 OriginalPos{0};
  glm::vec3 screenPoint{0};
  float gravityspeed = 5;
  Ref<Object> boy1, boy2, boy3, girl1, girl2, phone;
  bool IsUpdateColor = true;
  bool IsTrigged = false;

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;

  // The pictures by the share of the road covered: him on his phone and her alone fade out as
  // he comes nearer.
  void UpdateAlpha();
  void OnHappyTalk();
  // The foot of the perpendicular from `point` on the line through `start` and `end` (which
  // must differ).
  static glm::vec3 GetFootOfPerpendicular(glm::vec3 point, glm::vec3 start, glm::vec3 end);

 private:
  Routine HappyFade();
};

}  // namespace sg
