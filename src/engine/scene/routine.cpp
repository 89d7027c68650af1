/*
 * Turns each co_await into a WaitRequest stored in the routine's promise, where the scheduler
 * reads it to decide when to resume. Awaited child routines are handed to the scheduler, which
 * runs them at once.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace sg {

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  auto& p = parent.promise();
  Handle c = child;
  child = nullptr;  // the scheduler owns it now
  state = p.scheduler->StartChild(*p.owner, c, parent);
  if (state->done) return false;  // finished without waiting: carry straight on
  p.wait = WaitRequest{.kind = WaitRequest::Kind::Child, .child = state};
  return true;
}

bool RoutineHandle::Running() const {
  auto s = state_.lock();
  return s && !s->done && !s->cancelled;
}

// Only sets a flag, so a routine may stop itself: it runs on to its next wait and is freed later.
void RoutineHandle::Stop() const {
  if (auto s = state_.lock()) s->cancelled = true;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  const Clock& clock = p.scheduler->clock();
  WaitRequest s = std::move(request);
  // Relative waits become absolute here: Wait(0.5) at time 10 is due at 10.5, NextFrame() at frame
  // 7 is due at frame 8.
  if (s.kind == WaitRequest::Kind::GameTime) s.until += clock.time;
  if (s.kind == WaitRequest::Kind::Frames) s.frame += clock.frameCount;
  p.wait = std::move(s);
}
}  // namespace detail

detail::WaitAwaiter Wait(Seconds seconds) {
  return {WaitRequest{.kind = WaitRequest::Kind::GameTime, .until = seconds.count()}};
}
detail::WaitAwaiter NextFrame(int frames) {
  return {WaitRequest{.kind = WaitRequest::Kind::Frames, .frame = frames < 1 ? 1 : frames}};
}
detail::WaitAwaiter EndOfFrame() { return {WaitRequest{.kind = WaitRequest::Kind::EndOfFrame}}; }
detail::WaitAwaiter Until(std::function<bool()> condition) {
  // If the condition already holds, the awaiter is ready and the routine does not suspend.
  bool ready = condition();
  return {WaitRequest{.kind = WaitRequest::Kind::Condition, .condition = std::move(condition)},
          ready};
}
detail::WaitAwaiter While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

}  // namespace sg
