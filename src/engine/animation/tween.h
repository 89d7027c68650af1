// Tweens: move, move by, move along a path, rotate, scale, colour and plain values, by time or
// by speed, with eases, loops and a completion message. Unnamed options take the defaults that
// level code relies on: ease easeOutExpo over 1 s.
//
//   MoveBy(Hand, {-2, 0, 0}, {.time = 4s});
//   ColorTo(Curtain, {1, 1, 1, 0}, {.time = 1s, .ease = Ease::Linear, .onComplete = "Hide"});
//
// One rule for two tweens of one kind on one object: the new one replaces the running one
// (a second move stops the first move, a colour tween the earlier colour tween). Value tweens
// never replace each other.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/value.h"

namespace sg {

class Object;

enum class LoopType { None, Loop, PingPong };
enum class Space { Self, World };

struct TweenOptions {
  Seconds time = 1s;
  float speed = 0;  // units (or degrees) per second; when set, replaces time
  Seconds delay = 0s;
  Ease ease = Ease::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool isLocal = false;       // move/rotate in the parent's space instead of the world's
  Space space = Space::Self;  // MoveBy: along the object's own axes, or the world's
  // Completion message: the named operation on `onCompleteTarget` (default: the tweened object),
  // with an optional argument.
  std::string onComplete;
  Ref<Object> onCompleteTarget;
  Value onCompleteParams;
  std::function<void()> then;  // the same for C++ callers
};

enum class TweenKind { Move, Rotate, Scale, Color, Value };

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  bool Running() const;
  void Stop() const;

 private:
  std::weak_ptr<bool> alive_;
};

TweenHandle MoveTo(Object& o, const glm::vec3& target, TweenOptions options = {});
TweenHandle MoveBy(Object& o, const glm::vec3& amount, TweenOptions options = {});
TweenHandle MoveAlong(Object& o, std::vector<glm::vec3> path, TweenOptions options = {});
TweenHandle RotateTo(Object& o, const glm::vec3& eulerDegrees, TweenOptions options = {});
TweenHandle RotateBy(Object& o, const glm::vec3& eulerDegrees, TweenOptions options = {});
TweenHandle ScaleTo(Object& o, const glm::vec3& scale, TweenOptions options = {});
// Colours the object and every object below it, each from its own colour.
TweenHandle ColorTo(Object& o, const glm::vec4& colour, TweenOptions options = {});
// Calls `update` every step with a value from `from` to `to`; the tween belongs to `owner`.
TweenHandle ValueTo(Object& owner, float from, float to, std::function<void(float)> update,
                    TweenOptions options = {});
TweenHandle ValueTo(Object& owner, glm::vec3 from, glm::vec3 to,
                    std::function<void(glm::vec3)> update, TweenOptions options = {});

// Instant colour of the object and everything below it.
void SetColor(Object& o, const glm::vec4& colour);
glm::vec4 GetColor(const Object& o);  // of the first tintable on or below it; white if none
// One step of a colour update: everything tinted on or below the object moves from its own
// colour toward `colour` by the share of `time` that the current frame lasts, all the way when
// `time` is 0. Called once, it is a nudge, not a fade.
void ColorStep(Object& o, const glm::vec4& colour, Seconds time);
void StopTweens(Object& o);
void StopTweens(Object& o, TweenKind kind);
int CountTweens(const Object& o);

// Waits for a tween to end, in a routine: `co_await Finished(MoveTo(...));`
detail::WaitAwaiter Finished(TweenHandle handle);

// Steps every tween; the application calls it in its animation phase.
void StepTweens();
void ClearTweens();  // a new application starts with none

}  // namespace sg
