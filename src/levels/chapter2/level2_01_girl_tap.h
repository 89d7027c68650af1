// Her figure in level 2-1, by the window facing her radio. She swells a little under the pointer
// while a tap would count; the first accepted tap (even during the opening talk) is kept for the
// level, which then has her turn and say hello.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

class GirlController_21 : public Component {
 public:
  enum class GirlState { watchradio = 0, watchboy = 1 };
  static void Describe(Schema<GirlController_21>& s);

  bool IsMouseOn = false;
  bool IsAlreadyTriggered = false;
  bool IsCanClicked = true;
  Ref<Object> girl_faceradio, girl_faceboy;
  glm::vec3 Scale_MouseOn{1.02f, 1.02f, 1};
  float ScaleSpeed = 0.5f;
  // The drawings in the order faceboy, faceradio.
  std::vector<Ref<Object>> girl_sprites;
  GirlState state = GirlState::watchradio;
  GirlState heading = GirlState::watchradio;

  void Start() override;
  void Update() override { ScaleHandle(); }
  void OnMouseEnter() override { IsMouseOn = true; }
  void OnMouseExit() override { IsMouseOn = false; }
  void OnMouseDown() override;

  void SetState(GirlState newstate, float changetime);
  Routine GotoState(GirlState newstate, float changetime);
  // The hover swell, eased toward its target; it stands still while the options panel is open.
  void ScaleHandle();
  Ref<Object> GetStateObj(GirlState s) const;
};

}  // namespace sg
