// Scene objects the player touches in chapters 2 and 3. They grow a little while the pointer
// rests on them and, touched, raise the event named after their object, so a level controller
// only listens to that name.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

// What the clickable kinds share.
namespace clickable {
// `from` moved towards `to` by at most `maxStep`, arriving exactly.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep);
// A finger is down and no part of the interface lies under the first one: the touch is the
// scene's. A mouse that only hovers is no touch.
bool FirstTouchOnScene();
}  // namespace clickable

class Level3ClickableItem : public Component {
 public:
  bool IsMouseOn = false;
  bool IsScale = true;  // off: the object keeps its start-up size
  float ScaleFactor = 1.01f;
  bool IsCanClick = true;  // the level switches it for its phases of play
  glm::vec3 OriginalScale{1};
  glm::vec3 TargetScale{1};
  glm::vec3 BigScale{1};
  float ScaleTime = 0.2f;  // from the start-up size to the big one
  float ScaleSpeed = 0;    // scale units per second

  static void Describe(Schema<Level3ClickableItem>& s);
  void Start() override;
  void Update() override;
  void OnMouseOver() override;
  void OnMouseExit() override;
  void OnMouseDown() override;
};

}  // namespace sg
