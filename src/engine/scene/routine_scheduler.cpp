/*
 * Owns the frames of started routines and resumes each one when its wait is over. StartChild runs
 * a new routine up to its first wait, Tick resumes those that are due, and Finish passes control
 * to a waiting parent. Cancelling only sets a flag in the shared state; Sweep frees ended entries
 * later, and only at depth 0, so no frame is destroyed while a routine is still on the call stack.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace sg {
namespace {
// An exception_ptr can only be inspected by throwing it again.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // Release takes the frame away from `routine`, whose destructor would otherwise destroy it on
  // return.
  auto handle = routine.Release();
  if (!handle) return {};
  auto state = StartChild(owner, handle, nullptr);
  return RoutineHandle(state);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartChild(Component& owner, Routine::Handle child,
                                                           Routine::Handle parent) {
  auto& promise = child.promise();
  promise.scheduler = this;
  promise.owner = &owner;
  auto entry = std::make_unique<Entry>();
  entry->handle = child;
  entry->owner = Ref<Component>(&owner);
  entry->state = std::make_shared<RoutineState>();
  entry->state->parent = parent;
  // Entries are held by pointer, so this reference stays good when the routine starts others and
  // the vector grows.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  // A copy of its own, since the Sweep below may free the entry of a routine that has already
  // ended.
  auto state = e.state;
  // A routine started on a switched-off object never runs, as a player would expect of it.
  if (!owner.object().activeInHierarchy()) {
    state->cancelled = true;
  } else {
    Resume(e);
  }
  if (depth_ == 0) Sweep();
  return state;
}

void RoutineScheduler::Resume(Entry& entry) {
  if (entry.state->cancelled || entry.state->done || !entry.owner) return;
  entry.running = true;
  ++depth_;
  entry.handle.promise().wait = {};
  entry.handle.resume();
  --depth_;
  entry.running = false;
  // final_suspend keeps the frame alive after the routine returns, so Finish can still read its
  // promise.
  if (entry.handle.done()) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
  auto& promise = entry.handle.promise();
  if (promise.error) {
    std::string where = entry.owner ? entry.owner->object().Path() : std::string("?");
    log::Error("routine on " + where + " failed: " + Describe(promise.error));
  }
  entry.state->done = true;
  // A parent waiting on this routine resumes at once, in the same frame.
  if (Routine::Handle parent = entry.state->parent) {
    // A child that ends during its first run gets here while its parent is still marked running
    // inside await_suspend. It is not resumed from here; await_suspend returns false and the
    // parent carries on by itself.
    if (Entry* p = EntryOf(parent); p && !p->running) {
      auto& wait = parent.promise().wait;
      if (wait.kind == WaitRequest::Kind::Child && wait.child == entry.state) Resume(*p);
    }
  }
}

RoutineScheduler::Entry* RoutineScheduler::EntryOf(Routine::Handle h) {
  for (auto& e : entries_)
    if (e->handle == h) return e.get();
  return nullptr;
}

bool RoutineScheduler::Due(Entry& entry, Phase phase) {
  const WaitRequest& w = entry.handle.promise().wait;
  using K = WaitRequest::Kind;
  // The pass after drawing resumes only EndOfFrame waits; the frame pass handles the other kinds.
  if (phase == Phase::EndOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::Nothing:
      return true;
    case K::GameTime:
      return clock_.time >= w.until;
    case K::Frames:
      return clock_.frameCount >= w.frame;
    case K::Condition:
      return w.condition();
    case K::EndOfFrame:
      return false;
    case K::Child:
      // A cancelled child counts as ended, or its parent would wait forever.
      return w.child->done || w.child->cancelled;
  }
  return false;
}

void RoutineScheduler::Tick(Phase phase) {
  // Raised for the whole loop, so routines started or finished inside it cause no sweep and the
  // indexes stay valid.
  ++depth_;
  size_t count = entries_.size();  // routines started during this tick wait for the next
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.running || e.state->done || e.state->cancelled) continue;
    if (!e.owner) {
      e.state->cancelled = true;
      continue;
    }
    bool due = false;
    try {
      due = Due(e, phase);
    } catch (const std::exception& ex) {
      log::Error(std::string("routine condition failed: ") + ex.what());
      e.state->cancelled = true;
    }
    if (due) Resume(e);
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

// Compares through the Ref, which reads null once the component is untracked; Tick cancels such
// entries by their empty owner instead.
void RoutineScheduler::CancelOwnedBy(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner.get() == &owner) e->state->cancelled = true;
}

void RoutineScheduler::Sweep() {
  // A cancelled parent takes the children it waits for with it.
  bool changed = true;
  // If A waits for B and B for C, cancelling A cancels B and then C. The passes repeat until one
  // changes nothing.
  while (changed) {
    changed = false;
    for (auto& e : entries_) {
      if (!e->state->cancelled || e->state->done) continue;
      auto& wait = e->handle.promise().wait;
      if (wait.kind == WaitRequest::Kind::Child && wait.child && !wait.child->cancelled &&
          !wait.child->done) {
        wait.child->cancelled = true;
        changed = true;
      }
    }
  }
  // Frames are destroyed only after the list is settled: a local's destructor may touch it.
  std::vector<std::unique_ptr<Entry>> dead;
  std::erase_if(entries_, [&](std::unique_ptr<Entry>& e) {
    if (e->running || !(e->state->done || e->state->cancelled)) return false;
    dead.push_back(std::move(e));
    return true;
  });
  // Keeps a destructor that starts a routine or calls Collect from sweeping again in the middle of
  // this loop.
  ++depth_;
  for (auto& e : dead) e->handle.destroy();
  --depth_;
}

}  // namespace sg
