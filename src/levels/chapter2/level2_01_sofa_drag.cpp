#include "levels/chapter2/level2_01_sofa_drag.h"

#include <string>
#include <utility>

#include "core/event_hub.h"
#include "engine/scene/application.h"
#include "levels/chapter2/pose_sprites.h"

namespace sg {

using D21 = DropItemController_21;

void DropItemController_21::Describe(Schema<DropItemController_21>& s) {
  s.Base<LineDrag>();
  s.Field("boy_facetv", &D21::boy_facetv);
  s.Field("boy_facegirl", &D21::boy_facegirl);
  s.Field("boy_faceradio", &D21::boy_faceradio);
  s.Field("boy_stand", &D21::boy_stand);
  s.Operation("Startpingpongstate", &D21::Startpingpongstate);
  s.Operation("StopPingpontstate", &D21::StopPingpontstate);
  s.Operation("OnStartDrag", &D21::OnStartDrag);
  s.Operation("OnBadEnding", &D21::OnBadEnding);
  // The sofa runs from where he sits leftwards to her side. A target on his seat leaves no line
  // to drag along; one to his right could never be reached, since he never moves right.
  s.Check([](const D21& d, const Value& at, Resolver& r) {
    const Value& where = at.Has("TargetPos") ? at["TargetPos"] : at;
    if (!d.TargetPos) {
      r.Fail(where, "TargetPos is missing: he has nowhere to be dragged to");
      return;
    }
    glm::vec3 from = d.transform().position(), to = d.TargetPos->transform().position();
    if (from == to)
      r.Fail(where, "the drag line has no length: TargetPos stands where he starts");
    else if (to.x >= from.x)
      r.Fail(where, "TargetPos must lie to the left of where he starts");
  });
  // Each pose shows one drawing: a missing one would leave him invisible in that pose.
  s.Check([](const D21& d, const Value& at, Resolver& r) {
    const std::pair<const char*, const Ref<Object>*> poses[] = {{"boy_facetv", &d.boy_facetv},
                                                                {"boy_facegirl", &d.boy_facegirl},
                                                                {"boy_faceradio", &d.boy_faceradio},
                                                                {"boy_stand", &d.boy_stand}};
    for (const auto& [name, sprite] : poses)
      if (!*sprite) r.Fail(at, std::string(name) + " is missing: that pose has no drawing");
  });
}

void DropItemController_21::Start() {
  LineDrag::Start();
  boysprites = {boy_facetv, boy_faceradio, boy_stand, boy_facegirl};
}

void DropItemController_21::Update() {
  SlideBackWhileLetGo();
  if (IsUpdateColor) Updatecolor();
}

void DropItemController_21::OnMouseDrag() {
  if (!IsCanDrag) return;
  bool arrived = false;
  std::optional<glm::vec3> held = HeldPoint(arrived);
  if (!held) return;
  glm::vec3 at = *held;
  if (arrived) {
    // A flick that reaches her in his first drag frame would leave the idle glancing running,
    // turning him back to the TV while he sits by her: the first drag counts as one here too.
    if (!IsStartDrag) {
      IsStartDrag = true;
      OnStartDrag();
    }
    IsCanDrag = false;
    IsUpdateColor = false;
    state = heading = BoyState::standbygirl;
    MyEventManager::TriggerEvent("BoyStayWithGirl");
    at = TargetPos->transform().position();
  }
  if (IsCanDrag && !IsStartDrag) {
    IsStartDrag = true;
    OnStartDrag();
  }
  transform().SetPosition(at);
}

void DropItemController_21::Updatecolor() {
  float road = TargetPos ? glm::distance(TargetPos->transform().position(), OriginalPos) : 0;
  float r = road > 0 ? glm::distance(transform().position(), OriginalPos) / road : 0;
  SetSpriteAlpha(boy_facetv, 0);
  SetSpriteAlpha(boy_faceradio, 0);
  SetSpriteAlpha(boy_facegirl, 1 - r);
  SetSpriteAlpha(boy_stand, r);
}

Ref<Object> DropItemController_21::GetStateObj(BoyState s) const {
  switch (s) {
    case BoyState::watchgirl:
      return boy_facegirl;
    case BoyState::standbygirl:
      return boy_stand;
    case BoyState::sitbygirl:
      return boy_faceradio;
    default:
      return boy_facetv;
  }
}

void DropItemController_21::SetState(BoyState newstate, float changetime) {
  StartRoutine(GotoState(newstate, changetime));
}

Routine DropItemController_21::GotoState(BoyState newstate, float changetime) {
  return FadeToPose(*this, boysprites, newstate, changetime);
}

void DropItemController_21::Startpingpongstate() {
  StartRoutine(PingpongState(BoyState::watchgirl, BoyState::watchtv, 1.5f, 4, 1));
}

Routine DropItemController_21::PingpongState(BoyState state1, BoyState state2,
                                             float state1_staytime, float state2_staytime,
                                             float changetime) {
  IsPingpongstate = true;
  while (IsPingpongstate) {
    co_await Wait(state1_staytime);
    co_await GotoState(state2, changetime);
    co_await Wait(state2_staytime);
    co_await GotoState(state1, changetime);
  }
}

void DropItemController_21::OnStartDrag() {
  StopAllRoutines();
  IsPingpongstate = false;
  heading = state;  // a stopped change goes nowhere
  IsUpdateColor = true;
  SetSpriteAlpha(boy_facetv, 0);
  SetSpriteAlpha(boy_facegirl, 1);
  SetSpriteAlpha(boy_stand, 0);
}

// He stays with the match for good: he can no longer be brought to her, or the good end would
// run over the bad one.
void DropItemController_21::OnBadEnding() {
  StopAllRoutines();
  IsPingpongstate = false;
  IsUpdateColor = false;
  IsCanDrag = false;
  state = heading = BoyState::watchgirl;
  StartRoutine(GotoState(BoyState::watchtv, 1));
}

}  // namespace sg
