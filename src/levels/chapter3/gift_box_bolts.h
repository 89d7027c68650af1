// The gift box's second cover is held by three bolts on one rail. A dragged bolt follows the
// finger along the rail and pushes the others out of its way; pushing the first bolt past the
// opening limit packs all three at the far end and raises "Cover2Open".
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

// On each bolt: tells the puzzle, every frame it is dragged, which bolt the finger holds.
class CoverStick : public Component {
 public:
  static void Describe(Schema<CoverStick>&) {}
  void OnMouseDrag() override;
};

class CoverStickControll : public Component {
 public:
  static void Describe(Schema<CoverStickControll>& s);

  std::vector<Ref<Object>> sticks;  // three, from the rail's start to its end
  Ref<Object> StartPos, EndPos;     // the rail runs with growing x from StartPos to EndPos
  glm::vec3 NormalVectorLine{1, 0, 0};
  float DistanceBetweenStick_0 = 0.239f;  // bolt 0 to bolt 1 when they touch
  float DistanceBetweenStick_1 = 0.235f;  // bolt 1 to bolt 2 when they touch
  float DistanceBetweenStick_2 = 0.244f;  // bolt 2 to the rail's end when pushed home
  float DisplayValue = 0;

  void Start() override;
  void StartDrag();
  void OnStickDrag(Object* stick);
  void AdjustStickPos(int index, glm::vec3 point);
  void StickAdjustHandle0(glm::vec3 point);
  void StickAdjustHandle1(glm::vec3 point);
  void StickAdjustHandle2(glm::vec3 point);

 private:
  glm::vec3 S() const { return StartPos->transform().position(); }
  glm::vec3 E() const { return EndPos->transform().position(); }
  glm::vec3 At(int i) const { return sticks[size_t(i)]->transform().position(); }
  void Put(int i, glm::vec3 p) { sticks[size_t(i)]->transform().SetPosition(p); }
  bool Ready() const;  // three bolts and a rail that runs rightward
  glm::vec3 OnRail(glm::vec3 p) const;
  // Moves bolt i to `to` if it lies short of it (ahead = true) or beyond it, by x.
  void PushTo(int i, glm::vec3 to, bool ahead);
};

}  // namespace sg
