/*
 * Keeps one process-wide list of tweens, each built around two closures: one captures start
 * values, the other applies eased progress. The functions that create tweens hand such a pair to
 * Add, and StepTweens drives every entry through its delay, capture, movement and then loop or
 * completion. Stopping only lowers a shared alive flag; entries leave the list at the end of
 * StepTweens or in ClearTweens, so callbacks may start and stop tweens while the list is being
 * walked.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"

namespace sg {
namespace {

struct Tween {
  Ref<Object> target;
  TweenKind kind;
  TweenOptions options;
  // Negative while the delay still runs.
  double elapsed = 0;
  // Known only once begin has run, since a speed tween derives it from the length.
  double duration = 0;
  bool started = false;
  bool reversed = false;  // the way back of a ping-pong
  // Captures the start values when the delay is over; returns the length for speed tweens.
  std::function<float()> begin;
  std::function<void(float)> apply;  // eased progress, 0 to 1 (may overshoot)
  // The tween is the only lasting owner; handles hold weak pointers, so a handle to an erased
  // tween simply reads as not running.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

std::vector<std::unique_ptr<Tween>>& Tweens() {
  static std::vector<std::unique_ptr<Tween>> tweens;
  return tweens;
}

// Visits an object's own components before its children, depth first; GetColor depends on this
// order for its "first" tintable.
void ForEachTintable(Object& o, const std::function<void(Tintable&)>& fn) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<Tintable*>(c.get())) fn(*t);
  for (auto& child : o.children()) ForEachTintable(*child, fn);
}

TweenHandle Add(Object& o, TweenKind kind, TweenOptions options, std::function<float()> begin,
                std::function<void(float)> apply) {
  // Must come before the push below, or the new tween would stop itself. The replaced one ends
  // without its completion.
  if (kind != TweenKind::Value) StopTweens(o, kind);
  auto t = std::make_unique<Tween>();
  t->target = Ref<Object>(o);
  t->kind = kind;
  t->options = std::move(options);
  // A delay of 0.5 starts the count at -0.5; whatever the step carries past zero already counts as
  // movement.
  t->elapsed = -t->options.delay.count();
  t->begin = std::move(begin);
  t->apply = std::move(apply);
  // Taken before the move, which leaves t null.
  TweenHandle handle(t->alive);
  Tweens().push_back(std::move(t));
  return handle;
}

glm::vec3 Position(Object& o, bool local) {
  return local ? o.transform().localPosition() : o.transform().position();
}
void SetPosition(Object& o, bool local, const glm::vec3& p) {
  if (local)
    o.transform().SetLocalPosition(p);
  else
    o.transform().SetPosition(p);
}

// A move between two points, by time or by speed.
TweenHandle Move(Object& o, std::function<glm::vec3()> destination, TweenOptions options) {
  bool local = options.isLocal;
  // Shared because the two closures are separate objects: the first writes these points and the
  // second reads them.
  auto from = std::make_shared<glm::vec3>(), to = std::make_shared<glm::vec3>();
  Ref<Object> ref(o);
  return Add(
      o, TweenKind::Move, std::move(options),
      [=] {
        *from = Position(*ref, local);
        *to = destination();
        // The length for speed tweens: 6 units at speed 2 take 3 seconds.
        return glm::distance(*from, *to);
      },
      [=](float e) { SetPosition(*ref, local, glm::mix(*from, *to, e)); });
}

// The flag drops first, so a callback that asks the handle already sees the tween as over. The C++
// callback runs before the named message.
void Complete(Tween& t) {
  *t.alive = false;
  if (t.options.then) t.options.then();
  if (t.options.onComplete.empty()) return;
  Object* receiver = t.options.onCompleteTarget ? t.options.onCompleteTarget.get() : t.target.get();
  if (!receiver) return;
  std::vector<Value> args;
  if (!t.options.onCompleteParams.IsNull()) args.push_back(t.options.onCompleteParams);
  if (!SendMessage(*receiver, t.options.onComplete, args))
    log::Error("tween completion: " + receiver->Path() + " has no operation " +
               t.options.onComplete);
}

// Advances one tween; false once it is over.
bool Step(Tween& t, double dt) {
  // A stopped tween, or one whose object is gone, ends here without completing.
  if (!*t.alive || !t.target || t.target->destroyed()) return false;
  t.elapsed += dt;
  if (t.elapsed < 0) return true;
  // Start values are read after the delay, so movement begins from where the object is by then,
  // not from where it was when the tween was made.
  if (!t.started) {
    t.started = true;
    float length = t.begin();
    t.duration = t.options.speed > 0 ? length / t.options.speed : t.options.time.count();
  }
  // Lands on the end in a single step and completes whatever the loop type; the division below
  // needs a positive duration.
  if (t.duration <= 0) {
    t.apply(1);
    Complete(t);
    return false;
  }
  float progress = float(std::min(t.elapsed / t.duration, 1.0));
  // The way back runs the same curve in reverse: at progress 0.25 it evaluates the ease at 0.75.
  float eased = Evaluate(t.options.ease, t.reversed ? 1 - progress : progress);
  t.apply(eased);
  if (progress < 1) return true;
  switch (t.options.loop) {
    case LoopType::None:
      Complete(t);
      return false;
    case LoopType::Loop:
      // Subtracting keeps the surplus, so loops don't drift: 1.02 s of a 1 s tween goes on at
      // 0.02. Looping tweens never reach Complete.
      t.elapsed -= t.duration;
      return true;
    case LoopType::PingPong:
      t.elapsed -= t.duration;
      t.reversed = !t.reversed;
      return true;
  }
  return false;
}
}  // namespace

bool TweenHandle::Running() const {
  auto a = alive_.lock();
  return a && *a;
}
// The object stays where the last step left it, and no completion is sent.
void TweenHandle::Stop() const {
  if (auto a = alive_.lock()) *a = false;
}

TweenHandle MoveTo(Object& o, const glm::vec3& target, TweenOptions options) {
  return Move(o, [target] { return target; }, std::move(options));
}

TweenHandle MoveBy(Object& o, const glm::vec3& amount, TweenOptions options) {
  Ref<Object> ref(o);
  Space space = options.space;
  bool local = options.isLocal;
  return Move(
      o,
      [=] {
        glm::vec3 delta = amount;
        // Turns the amount into the object's axes as they are at the start: with a quarter turn
        // about z, (1, 0, 0) becomes (0, 1, 0). In World space the amount is added unrotated.
        if (space == Space::Self) {
          glm::quat r = local ? ref->transform().localRotation() : ref->transform().rotation();
          delta = r * amount;
        }
        return Position(*ref, local) + delta;
      },
      std::move(options));
}

TweenHandle MoveAlong(Object& o, std::vector<glm::vec3> path, TweenOptions options) {
  // Returns an empty handle, which counts as finished, and leaves a running move alone.
  if (path.empty()) return {};
  bool local = options.isLocal;
  Ref<Object> ref(o);
  auto points = std::make_shared<std::vector<glm::vec3>>();
  auto lengths = std::make_shared<std::vector<float>>();  // cumulative
  return Add(
      o, TweenKind::Move, std::move(options),
      [=] {
        // The path starts where the object stands, as a person would draw it.
        *points = path;
        points->insert(points->begin(), Position(*ref, local));
        // Running totals, one per point: legs of 3 and 4 give 0, 3, 7.
        lengths->assign(1, 0.f);
        for (size_t i = 1; i < points->size(); ++i)
          lengths->push_back(lengths->back() + glm::distance((*points)[i - 1], (*points)[i]));
        return lengths->back();
      },
      [=](float e) {
        float total = lengths->back();
        // All points coincide, so there is no leg to interpolate along.
        if (total <= 0) return SetPosition(*ref, local, points->back());
        // An ease that overshoots is held at the ends, since the path has nothing beyond them.
        float at = std::clamp(e, 0.f, 1.f) * total;
        // Finds the leg containing the distance, stopping at the last one. With totals 0, 3, 7 and
        // a distance of 5, i is 2 and the fraction is (5 - 3) / 4 = 0.5.
        size_t i = 1;
        while (i + 1 < points->size() && (*lengths)[i] < at) ++i;
        float span = (*lengths)[i] - (*lengths)[i - 1];
        // A repeated point makes a leg of zero length; 1 picks its end and avoids dividing by
        // zero.
        float f = span > 0 ? (at - (*lengths)[i - 1]) / span : 1;
        SetPosition(*ref, local, glm::mix((*points)[i - 1], (*points)[i], f));
      });
}

TweenHandle RotateTo(Object& o, const glm::vec3& euler, TweenOptions options) {
  bool local = options.isLocal;
  Ref<Object> ref(o);
  auto from = std::make_shared<glm::quat>();
  glm::quat to(glm::radians(euler));
  return Add(
      o, TweenKind::Rotate, std::move(options),
      [=] {
        *from = local ? ref->transform().localRotation() : ref->transform().rotation();
        return glm::degrees(glm::angle(glm::inverse(*from) * to));
      },
      [=](float e) {
        // slerp takes the shorter way round: from no rotation, a target of 270 degrees turns 90
        // the other way. RotateBy is the one for long turns.
        glm::quat q = glm::slerp(*from, to, e);
        if (local)
          ref->transform().SetLocalRotation(q);
        else
          ref->transform().SetRotation(q);
      });
}

TweenHandle RotateBy(Object& o, const glm::vec3& euler, TweenOptions options) {
  // Turns by the angles about the object's own axes; more than half a turn is kept as such.
  Ref<Object> ref(o);
  // Angles rather than a quaternion, so that 720 degrees remains two full turns.
  auto from = std::make_shared<glm::vec3>();
  return Add(
      o, TweenKind::Rotate, std::move(options),
      [=] {
        *from = ref->transform().localEulerAngles();
        // For a single axis this is the angle itself: 360 degrees at speed 90 take 4 seconds.
        return glm::length(euler);
      },
      [=](float e) { ref->transform().SetLocalEulerAngles(*from + euler * e); });
}

TweenHandle ScaleTo(Object& o, const glm::vec3& scale, TweenOptions options) {
  Ref<Object> ref(o);
  auto from = std::make_shared<glm::vec3>();
  return Add(
      o, TweenKind::Scale, std::move(options),
      [=] {
        *from = ref->transform().localScale();
        return glm::distance(*from, scale);
      },
      [=](float e) { ref->transform().SetLocalScale(glm::mix(*from, scale, e)); });
}

TweenHandle ColorTo(Object& o, const glm::vec4& colour, TweenOptions options) {
  Ref<Object> ref(o);
  // The raw pointer is used only after owner has been checked, because a component can go away
  // between steps.
  struct Start {
    Tintable* tint;
    Ref<Component> owner;
    glm::vec4 from;
  };
  auto starts = std::make_shared<std::vector<Start>>();
  return Add(
      o, TweenKind::Color, std::move(options),
      [=] {
        starts->clear();
        ForEachTintable(*ref, [&](Tintable& t) {
          starts->push_back({&t, Ref<Component>(dynamic_cast<Component*>(&t)), t.tint()});
        });
        // Colours have no common distance, so speed means fades per second: 0.5 takes 2 seconds.
        return 1.f;
      },
      [=](float e) {
        for (auto& s : *starts)
          if (s.owner) s.tint->SetTint(glm::mix(s.from, colour, e));
      });
}

TweenHandle ValueTo(Object& owner, float from, float to, std::function<void(float)> update,
                    TweenOptions options) {
  // Value tweens use the owner only for lifetime: once it is destroyed or its tweens are stopped,
  // update is no longer called.
  return Add(
      owner, TweenKind::Value, std::move(options), [=] { return std::abs(to - from); },
      [=](float e) { update(from + (to - from) * e); });
}

TweenHandle ValueTo(Object& owner, glm::vec3 from, glm::vec3 to,
                    std::function<void(glm::vec3)> update, TweenOptions options) {
  return Add(
      owner, TweenKind::Value, std::move(options), [=] { return glm::distance(from, to); },
      [=](float e) { update(glm::mix(from, to, e)); });
}

// Doesn't stop a running colour tween, whose next step writes over this colour.
void SetColor(Object& o, const glm::vec4& colour) {
  ForEachTintable(o, [&](Tintable& t) { t.SetTint(colour); });
}

glm::vec4 GetColor(const Object& o) {
  glm::vec4 out(1);
  bool found = false;
  // The cast only satisfies the walker's signature; nothing is changed. The walk doesn't stop
  // early, so the flag protects the first colour found.
  ForEachTintable(const_cast<Object&>(o), [&](Tintable& t) {
    if (!found) out = t.tint();
    found = true;
  });
  return out;
}

void ColorStep(Object& o, const glm::vec4& colour, Seconds time) {
  // Capped at 1 so that a long frame can't overshoot. A 0.1 s frame with a time of 0.5 s gives
  // 0.2: a channel at 1 heading for 0 goes to 0.8, then 0.64.
  double share = 1;
  if (time.count() > 0)
    share = std::min(1.0, Application::Current().clock().deltaTime / time.count());
  ForEachTintable(o, [&](Tintable& t) { t.SetTint(glm::mix(t.tint(), colour, float(share))); });
}

// Marks only: erasing here would shift entries under StepTweens when a callback calls this.
void StopTweens(Object& o) {
  for (auto& t : Tweens())
    if (t->target.get() == &o) *t->alive = false;
}

void StopTweens(Object& o, TweenKind kind) {
  for (auto& t : Tweens())
    if (t->target.get() == &o && t->kind == kind) *t->alive = false;
}

// Tweens still waiting out their delay count too.
int CountTweens(const Object& o) {
  return int(std::count_if(Tweens().begin(), Tweens().end(),
                           [&](auto& t) { return *t->alive && t->target.get() == &o; }));
}

// Stopping ends the wait as well as completing does; a looping tween ends only when stopped or
// when its object goes.
detail::WaitAwaiter Finished(TweenHandle handle) {
  return Until([handle] { return !handle.Running(); });
}

void StepTweens() {
  auto& tweens = Tweens();
  const Clock& clock = Application::Current().clock();
  size_t count = tweens.size();  // tweens started by a completion begin next frame
  for (size_t i = 0; i < count; ++i) {
    // The reference survives a callback that adds tweens: the vector may reallocate, but each
    // tween has its own allocation.
    Tween& t = *tweens[i];
    if (!Step(t, clock.deltaTime)) *t.alive = false;
  }
  std::erase_if(tweens, [](auto& t) { return !*t->alive; });
}

// Runs no completions. Keep it out of tween callbacks, since StepTweens counts on its entries
// staying in place.
void ClearTweens() { Tweens().clear(); }

}  // namespace sg
