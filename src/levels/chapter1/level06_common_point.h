// One of the thoughts that float round him or her in the café, drawn as a cloud. It grows a
// little while the pointer is over it or while it is the chosen one, and a touch raises the event
// named after its own object, which the level listens to. A hidden point sits behind a cloud of
// its own (child "cloud") until it is chosen ("content_idle") or matched ("content_clicked").
#pragma once

#include "engine/scene/component.h"

namespace sg {

class CommonPointController : public Component {
 public:
  static void Describe(Schema<CommonPointController>& s);

  bool IsMouseOn = false;
  bool IsAlreadyTriggered = false;
  bool IsSelected = false;
  bool IsHiddenPoint = false;
  bool IsCanClicked = true;
  glm::vec3 Scale_MouseOn{1.05f, 1.05f, 1};
  float ScaleSpeed = 0.5f;
  Ref<Object> cloud, content_idle, content_clicked;

  void Awake() override;
  void Update() override { ScaleHandle(); }
  void OnMouseEnter() override { IsMouseOn = true; }
  void OnMouseExit() override { IsMouseOn = false; }
  void OnMouseDown() override;

 private:
  void ScaleHandle();
  void ShowChildren();
};

}  // namespace sg
