// A figure the player drags along a fixed line, from where it stands at the start of the scene
// to `TargetPos` (a street to her door, a sofa to her side): the finger's point is dropped onto
// the line, the figure never goes back past its start, and while nobody holds it, it slides
// back there at `gravityspeed`. A level's controller derives from this and says what arriving
// does and how the pictures follow the distance.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class LineDrag : public Component {
 public:
  static void Describe(Schema<LineDrag>& s);

  bool IsCanDrag = false;
  Ref<Object> TargetPos;
  glm::vec3 OriginalPos{0};
  glm::vec3 screenPoint{0};
  float gravityspeed = 5;

  void Start() override { OriginalPos = transform().position(); }
  void OnMouseDown() override;

  // The foot of the perpendicular from `pt` on the line through `begin` and `end`; `begin`
  // itself when the two coincide and there is no line.
  static glm::vec3 GetFootOfPerpendicular(glm::vec3 pt, glm::vec3 begin, glm::vec3 end);

 protected:
  // Each frame: while dragging is allowed and no finger is down, back towards the start.
  void SlideBackWhileLetGo();
  // Where the holding finger puts the figure on the line, never behind its start; null when no
  // finger or camera. `arrived` tells whether that point has passed the target.
  std::optional<glm::vec3> HeldPoint(bool& arrived) const;
};

}  // namespace sg
