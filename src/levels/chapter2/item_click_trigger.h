// The touchable things of chapter 2's picture levels (the four rooms, the two clocks, the split
// flat). Each is a drawing with a box collider that swells a little under the pointer, dips when
// touched and raises the string event named after its object, so a level only listens to names.
// The kinds differ in their rates and in when a touch counts; the scaling is theirs in common.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class BoxCollider2D;

class ItemClickTrigger : public Component {
 public:
  bool IsCanClick = true;
  float TargetScale = 1, OriginScale = 1, mScale = 1;
  float scalespeed = 0;  // scale units per second
  float scaleMouseOver = 1, scaleOnClick = 1;
  float scaleOnClickRate = 0.99f;
  float scaleMouseOverRate = 1.01f;
  float scaletime = 0.3f;  // seconds from the resting size to the hover size

  // Stores the state and switches the collider with it; a switched-off item shrinks back.
  void SetCanClick(bool state);

  void Awake() override;
  void Update() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseDown() override;

 protected:
  template <class C>
  static void DescribeRates(Schema<C>& s) {
    s.Field("IsCanClick", &C::IsCanClick);
    s.Field("scaleOnClickRate", &C::scaleOnClickRate);
    s.Field("scaleMouseOverRate", &C::scaleMouseOverRate);
    s.Field("scaletime", &C::scaletime);
  }
  // The rest sizes from the drawing's x scale; the speed covers the way to the hover size (or,
  // for a kind that does not swell, to the dip) in `scaletime`.
  void TakeRestScale();
  // Whether a touch counts now (the kinds with a condition of their own add it).
  virtual bool AcceptsTouch() const { return IsCanClick; }
  // Whether the pointer's hover swells it (the split flat's items only dip).
  virtual bool SwellsOnHover() const { return true; }
  BoxCollider2D* collider() const;
  // The local scale eased toward the target, uniform in x and y.
  void EaseScale();
};

// One of the four rooms' things (level 2-6).
class ItemClickTrigger_26 : public ItemClickTrigger {
 public:
  static void Describe(Schema<ItemClickTrigger_26>& s) { DescribeRates(s); }
};

// A thing on her table, or one of the two clocks (level 2-9).
class ItemClickTrigger_29 : public ItemClickTrigger {
 public:
  static void Describe(Schema<ItemClickTrigger_29>& s) { DescribeRates(s); }
};

}  // namespace sg
