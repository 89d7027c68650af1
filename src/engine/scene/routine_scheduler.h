// Runs the routines of every component. The application ticks it once per frame and once more
// after drawing; nothing else resumes a routine.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace sg {

struct Clock;

struct RoutineState {
  bool done = false;
  bool cancelled = false;
  Routine::Handle parent;  // the routine waiting for this one, if any
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  std::shared_ptr<RoutineState> StartChild(Component& owner, Routine::Handle child,
                                           Routine::Handle parent);

  enum class Phase { Frame, EndOfFrame };
  void Tick(Phase phase);

  // Ends every routine of the component (destroyed, or its object switched off).
  void CancelOwnedBy(const Component& owner);
  // Frees the frames of ended routines. Only ever at the top level, never inside one.
  void Collect() {
    if (depth_ == 0) Sweep();
  }

  const Clock& clock() const { return clock_; }

 private:
  struct Entry {
    Routine::Handle handle;
    Ref<Component> owner;
    std::shared_ptr<RoutineState> state;
    bool running = false;
  };
  void Resume(Entry& entry);
  bool Due(Entry& entry, Phase phase);
  void Finish(Entry& entry);
  void Sweep();
  Entry* EntryOf(Routine::Handle h);

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int depth_ = 0;  // nesting of Resume calls; entries are only freed at depth 0
};

}  // namespace sg
