/*
 * Turns a finger's drag into the sliding of three bolts that cannot pass through each other.
 * Nothing moves until StartDrag subscribes to "StickDrag", which a bolt raises with its own object
 * while it is dragged. The finger's point is then brought into the world, projected onto the rail
 * and handed to the routine for that bolt, which limits it and pushes its neighbours. Only the
 * first bolt can open the cover, and doing so ends the subscription.
 */
#include "levels/chapter3/gift_box_bolts.h"

#include <string>

#include "core/event_hub.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace sg {

using CSC = CoverStickControll;

void CoverStick::OnMouseDrag() { MyEventManager::TriggerEvent("StickDrag", &object()); }

void CoverStickControll::Describe(Schema<CoverStickControll>& s) {
  s.Field("sticks", &CSC::sticks);
  s.Field("StartPos", &CSC::StartPos);
  s.Field("EndPos", &CSC::EndPos);
  s.Field("DistanceBetweenStick_0", &CSC::DistanceBetweenStick_0);
  s.Field("DistanceBetweenStick_1", &CSC::DistanceBetweenStick_1);
  s.Field("DistanceBetweenStick_2", &CSC::DistanceBetweenStick_2);
  s.Field("DisplayValue", &CSC::DisplayValue);
  s.Operation("StartDrag", &CSC::StartDrag);
  s.Check([](const CSC& c, const Value& at, Resolver& r) {
    const Value& bolts = at.Has("sticks") ? at["sticks"] : at;
    if (c.sticks.size() != 3) {
      r.Fail(bolts, "the rail holds three bolts, not " + std::to_string(c.sticks.size()));
      return;
    }
    for (size_t i = 0; i < 3; ++i)
      if (!c.sticks[i]) r.Fail(bolts, "bolt " + std::to_string(i) + " names no object");
    if (!c.StartPos || !c.EndPos) {
      r.Fail(at, "the rail needs both StartPos and EndPos");
      return;
    }
    // The bolts are read by x along the rail: a rail without length, or running leftward,
    // leaves no way to slide them and no end to push them to.
    float from = c.StartPos->transform().position().x, to = c.EndPos->transform().position().x;
    const Value& end = at.Has("EndPos") ? at["EndPos"] : at;
    if (to <= from) {
      r.Fail(end, "the rail has no length: EndPos must lie to the right of StartPos");
      return;
    }
    // With the default distances the bolts take 0.718, and the opening margin makes it 0.768, so
    // the rail must span more than that in x. Otherwise the opening limit would fall at or before
    // the start.
    float packed = c.DistanceBetweenStick_0 + c.DistanceBetweenStick_1 + c.DistanceBetweenStick_2;
    if (packed + 0.05f >= to - from)
      r.Fail(end, "the rail is too short for the three bolts packed at its end");
  });
}

void CoverStickControll::Start() {
  // Normalizing a zero vector would give no usable direction, so when the ends coincide the
  // default one stays. The direction is taken once, while the end points are read afresh on every
  // drag.
  if (StartPos && EndPos && E() != S()) NormalVectorLine = glm::normalize(E() - S());
}

// The last test also keeps the divisor in OnRail above zero.
bool CoverStickControll::Ready() const {
  if (sticks.size() != 3 || !StartPos || !EndPos) return false;
  for (const auto& s : sticks)
    if (!s) return false;
  return E().x > S().x;
}

void CoverStickControll::StartDrag() {
  MyEventManager::StartListening("StickDrag", Listen(this, &CSC::OnStickDrag));
}

void CoverStickControll::OnStickDrag(Object* stick) {
  int index = 0;  // an object not among the bolts counts as the first
  for (size_t i = 0; i < sticks.size(); ++i)
    if (stick && sticks[i].get() == stick) index = int(i);
  log::Info("id:" + std::to_string(index));
  auto& app = Application::Current();
  const Touch* finger = app.input().touch(0);
  Camera* cam = Camera::main();
  if (!finger || !cam || !Ready()) return;
  // The finger is read at the depth of the bolt it holds.
  float depth = cam->WorldToScreenPoint(At(index)).z;
  AdjustStickPos(index, cam->ScreenToWorldPoint({finger->position, depth}));
}

void CoverStickControll::AdjustStickPos(int index, glm::vec3 point) {
  if (!Ready()) return;
  if (index == 0) StickAdjustHandle0(point);
  if (index == 1) StickAdjustHandle1(point);
  if (index == 2) StickAdjustHandle2(point);
}

// Only x decides the place; the finger's y and z are ignored. On a rail from x 0 to 2, a point at
// 0.5 gives t = 0.25, a quarter of the way along. t is not clamped, so callers must limit the
// result themselves.
glm::vec3 CoverStickControll::OnRail(glm::vec3 p) const {
  float t = (p.x - S().x) / (E().x - S().x);
  return S() + t * (E() - S());
}

// A bolt that already keeps its distance stays put, so neighbours are pushed but never pulled
// along.
void CoverStickControll::PushTo(int i, glm::vec3 to, bool ahead) {
  if (ahead ? At(i).x < to.x : At(i).x > to.x) Put(i, to);
}

void CoverStickControll::StickAdjustHandle0(glm::vec3 point) {
  glm::vec3 q = OnRail(point), n = NormalVectorLine;
  const float d0 = DistanceBetweenStick_0, d1 = DistanceBetweenStick_1, d2 = DistanceBetweenStick_2;
  // On a level rail from 0 to 2 the limit is 1.232. Past it the bolts jump to 1.282, 1.521 and
  // 1.756, so the last 0.05 need not be dragged.
  glm::vec3 limit = E() - n * (d0 + d1 + d2 + 0.05f);
  if (q.x < S().x) {
    Put(0, S());
  } else if (q.x > limit.x) {
    Put(0, E() - n * (d0 + d1 + d2));
    Put(1, E() - n * (d1 + d2));
    Put(2, E() - n * d2);
    // The subscription ends before the event goes out, so a finger still dragging cannot raise
    // "Cover2Open" a second time.
    MyEventManager::StopListening("StickDrag", Listen(this, &CSC::OnStickDrag));
    MyEventManager::TriggerEvent("Cover2Open");
    return;
  } else {
    Put(0, q);
  }
  // Bolt 1 goes first because bolt 2 is measured from its new place. With bolt 0 at 0.5, a bolt 1
  // at 0.6 moves to 0.739 and a bolt 2 at 0.9 to 0.974.
  PushTo(1, At(0) + n * d0, true);
  PushTo(2, At(1) + n * d1, true);
}

void CoverStickControll::StickAdjustHandle1(glm::vec3 point) {
  glm::vec3 q = OnRail(point), n = NormalVectorLine;
  const float d0 = DistanceBetweenStick_0, d1 = DistanceBetweenStick_1, d2 = DistanceBetweenStick_2;
  // The range leaves room for bolt 0 on one side and bolt 2 on the other: 0.239 to 1.521 on a rail
  // from 0 to 2.
  glm::vec3 lowest = S() + n * d0, highest = E() - n * (d1 + d2);
  Put(1, q.x < lowest.x ? lowest : q.x > highest.x ? highest : q);
  PushTo(0, At(1) - n * d0, false);
  PushTo(2, At(1) + n * d1, true);
}

void CoverStickControll::StickAdjustHandle2(glm::vec3 point) {
  glm::vec3 q = OnRail(point), n = NormalVectorLine;
  const float d0 = DistanceBetweenStick_0, d1 = DistanceBetweenStick_1, d2 = DistanceBetweenStick_2;
  // The lower limit keeps room for both other bolts, so pushing them back never drives bolt 0 past
  // the rail's start.
  glm::vec3 lowest = S() + n * (d0 + d1), highest = E() - n * d2;
  Put(2, q.x < lowest.x ? lowest : q.x > highest.x ? highest : q);
  PushTo(1, At(2) - n * d1, false);
  PushTo(0, At(1) - n * d0, false);
}

}  // namespace sg
