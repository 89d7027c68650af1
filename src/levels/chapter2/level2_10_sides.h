// The two sides of the flat in level 2-10. The line down the middle is dragged sideways with one
// finger; a thing of his (left) or hers (right) can be touched only while its box lies wholly
// on its owner's side, with a little room to spare, so that a thing the line cuts through, or
// nearly touches, stays out of reach until the line is moved away.
#pragma once

#include <glm/glm.hpp>

#include "levels/chapter2/item_click_trigger.h"

namespace sg {

class MiddleLine_210 : public Component {
 public:
  static void Describe(Schema<MiddleLine_210>& s);
  static constexpr float kReach = 8.7f;  // the farthest the line goes either way, world units

  glm::vec3 MouseClickPos{0};
  glm::vec3 LinePosWhenClick{0};
  glm::vec3 OriginPos{0};
  bool IsCanDraw = true;
  bool IsMouseClicked = false;

  void Awake() override { OriginPos = transform().position(); }
  void OnMouseDown() override;
  void Update() override;
  // Slides home over three seconds.
  void BackToOriginPos();
  // The line's x at a world height: a tilted line leans by y / tan(z + 90 degrees).
  float XAtHeight(float y) const;
};

class ItemClickTrigger_210 : public ItemClickTrigger {
 public:
  static void Describe(Schema<ItemClickTrigger_210>& s);
  static constexpr float kMargin = 0.2f;  // the room a thing needs between itself and the line

  bool IsCanBeSeen = false;
  bool IsBoy = true;  // his thing, left of the line; false for hers, right of it
  Ref<MiddleLine_210> line;

  ItemClickTrigger_210() {
    scaleOnClickRate = 1.02f;
    scaletime = 0.1f;
  }
  void Update() override;
  void SetLine(MiddleLine_210* l) { line = l; }
  // Whether its box stands wholly on its owner's side of the line now.
  bool OnItsSide() const;

 protected:
  bool AcceptsTouch() const override { return IsCanClick && IsCanBeSeen; }
  bool SwellsOnHover() const override { return false; }

 private:
  void SideCheck();
};

}  // namespace sg
