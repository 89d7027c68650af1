// His figure in level 2-1, on his end of the sofa facing the TV. Until the player first takes
// hold of him he keeps glancing at her and back at the match; dragged, he slides along the sofa
// (a fixed line from where he sits to `TargetPos`, beside her), turning from her to standing as
// he goes, and slides back when let go. Reaching her raises "BoyStayWithGirl" once.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "levels/common/line_drag.h"

namespace sg {

class DropItemController_21 : public LineDrag {
 public:
  enum class BoyState { watchtv = 0, watchgirl = 1, standbygirl = 2, sitbygirl = 3 };
  static void Describe(Schema<DropItemController_21>& s);

  Ref<Object> boy_facetv, boy_facegirl, boy_faceradio, boy_stand;
  bool IsUpdateColor = false;
  bool IsPingpongstate = false;
  bool IsStartDrag = false;
  BoyState state = BoyState::watchtv;
  BoyState heading = BoyState::watchtv;  // the pose a running change goes to
  // The drawings in the order facetv, faceradio, stand, facegirl.
  std::vector<Ref<Object>> boysprites;

  void Start() override;
  void Update() override;
  void OnMouseDrag() override;

  void SetState(BoyState newstate, float changetime);
  Routine GotoState(BoyState newstate, float changetime);
  void Startpingpongstate();
  void StopPingpontstate() { IsPingpongstate = false; }
  Routine PingpongState(BoyState state1, BoyState state2, float state1_staytime,
                        float state2_staytime, float changetime);
  // His first drag: the glancing stops and the drawings follow the distance from now on.
  void OnStartDrag();
  // He stays with the match: he turns back to the TV.
  void OnBadEnding();
  // The drawings by the share of the sofa covered: looking at her fades into standing.
  void Updatecolor();
  Ref<Object> GetStateObj(BoyState s) const;
};

}  // namespace sg
