// The number lock on the gift box's first cover: a row of digit wheels, each turned one digit
// upward by a touch. The reading lives in the game state, so the wheels show it again whenever a
// living room is entered; the rooms compare it with their code once per frame.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

// One wheel: a strip of digits 0 to 9 and a second 0 slides behind its window.
class DialController : public Component {
 public:
  static void Describe(Schema<DialController>& s);

  Ref<Object> Numbers;  // the strip, digits stacked upward YSpacePerDial apart
  int value = 0;        // 0 to 9; 10 only while the strip slides from 9 to its second 0
  bool IsCanMove = false;
  bool IsMoving = false;
  glm::vec3 NumberOriginalPos{0};  // where the strip shows 0
  float YSpacePerDial = 0.9f;
  bool Inited = false;

  void Start() override { Init(); }
  void OnMouseDown() override;  // a press turns it

  void Init();
  void InitNumber(int num);
  void NextNum();
  void OnMoveDone();
  // The digit the wheel stands for: a strip on its way to the second 0 already reads 0.
  int digit() const { return value % 10; }

 private:
  glm::vec3 PositionOf(int v) const;
};

class DialMainController : public Component {
 public:
  static void Describe(Schema<DialMainController>& s);

  std::vector<Ref<DialController>> dials;  // in reading order

  void InitAllDials(const std::string& Num);
  void SetDialsCanMove(bool state);
  // Stores the reading in the game state and tells whether it is `Num`.
  bool IsMatchNum(const std::string& Num);
  // One digit per wheel, in the order of `dials`.
  std::string Reading() const;
};

}  // namespace sg
