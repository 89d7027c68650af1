// The small parts of level 2-2's street: the two walking figures, the heart of his craving that
// the player pulls away from the sausage stall, the shop fronts that swell under the pointer,
// and the piggy bank's relay that tells the level when its little show is over.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class Animator;

// One of the couple walking home: moves along its own x at `Speed`, and tells its animator
// whether it walks, holds a sausage, stands at the stall or waits.
class Person22 : public Component {
 public:
  static void Describe(Schema<Person22>& s);
  float Speed = 0;

  void Update() override;
  // Negative speeds walk left. A figure is drawn facing left; facing right mirrors it.
  void SetWalking(float newspeed, bool IsfaceLeft);
  void SetFood(bool state);
  void SetBuyFood(bool state);
  void SetWaiting(bool state);

 private:
  void SetBool(const char* name, bool state);
  Animator* animator() const;
};

// His craving: while it may be dragged, a finger that lands on it pulls it along; the level
// meanwhile draws it towards the stall.
class HeartLevel22 : public Component {
 public:
  static void Describe(Schema<HeartLevel22>& s);
  bool IsCanDrag = false;
  bool IsDraging = false;
  float DragFactor = 0.01f;  // world units per screen pixel
  // How near the heart a finger must land to take hold of it, in world units.
  static constexpr float kGrabRadius = 1;

  void Update() override;
};

// A shop front that can be touched: it swells a little under the pointer, and its collider is
// switched on only while touching it means something.
class HidenItemController : public Component {
 public:
  static void Describe(Schema<HidenItemController>& s);
  float mScale = 1;
  float targetScale = 1;
  float scaleMouseOver = 1.01f;
  float scaletime = 0.3f;
  float scalespeed = 0;

  void Start() override;
  void Update() override;
  void SetHideItemActive(bool state);
  void MyMouseEnterHandler() { targetScale = scaleMouseOver; }
  void MyMouseExitHandler() { targetScale = 1; }
  void OnMouseEnter() override { MyMouseEnterHandler(); }
  void OnMouseExit() override { MyMouseExitHandler(); }
};

// The piggy bank's animations end by calling AnimeDone, which the level hears as "AnimeDone".
class PigAnimeController22 : public Component {
 public:
  static void Describe(Schema<PigAnimeController22>& s);
  void AnimeDone();
};

}  // namespace sg
