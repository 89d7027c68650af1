// Level 2-4's music box: her grandmother's box with a tiny piano inside, built from lit solid
// parts. The box plays its repair animations by key, and its metronome needle swings and ticks
// once it works again; a drag on the case turns the whole box under the finger.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class Animator;

// The needle's swing of ±45°, one frame at a time: 90°/s through the middle, slowing to 60°/s at
// 15° out and keeping that to the ends, which it may pass by one step before turning back. It
// ticks each time it comes into the middle band of ±2°; the first frame only moves.
struct NeedleSwing {
  static constexpr float kMaxSpeed = 90, kMinSpeed = 60, kMaxPos = 45, kTickBand = 2;
  bool movingLeft = true, inBandLast = false, started = false;
  float pos = 0;  // degrees from the middle, left negative

  // Whether it ticks on coming into this frame (a stopped needle still may), then its turn.
  bool Tick();
  float Turn(float dt);
};

class JiePaiQiController : public Component {
 public:
  static void Describe(Schema<JiePaiQiController>& s);

  Ref<Animator> anime;
  Ref<Object> Rotatepivot;  // the needle's pin: its place and its own z axis
  Ref<Object> Needle;
  bool IsMovingNeedle = false;

  void Start() override;
  // The end of one of the box's turns: "OpenCase", "FaTiao", "ZuZhiFa" play an animation, "Move"
  // sets the needle going; any other key does nothing.
  void PlayAnimeHandle(std::string key);
  void PointerMoveHandle();
  void StopMovingNeedle() { IsMovingNeedle = false; }
  void PlaySpringSE();

 private:
  Routine MoveNeedle();
  NeedleSwing swing_;
};

class RotateByMouse : public Component {
 public:
  static void Describe(Schema<RotateByMouse>& s);

  Ref<Object> RotateTarget;
  bool IsMouseOn = false;
  float RotateSpeed = 0.3f;  // degrees per screen pixel
  bool IsCanRotate = false;

  void ActiveRotate(bool state);
  void OnMouseDown() override;
  void Update() override;
};

}  // namespace sg
