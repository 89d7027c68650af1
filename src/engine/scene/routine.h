// Routines are coroutines that belong to a component. Starting one runs it up to its first wait;
// it ends when it returns, when its component is destroyed or its object switched off, or when it
// is stopped. Level code reads like stage directions:
//
//   Routine Door::Open() {
//     co_await Wait(0.5s);
//     co_await Until([&] { return knocked; });
//     co_await Slide();          // a child routine; resumes when it ends
//   }
#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace sg {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

class Component;
class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for.
struct WaitRequest {
  enum class Kind { Nothing, GameTime, Frames, Condition, EndOfFrame, Child };
  Kind kind = Kind::Nothing;
  double until = 0;  // GameTime: resume at or after this clock reading
  long frame = 0;    // Frames: resume once the frame counter reaches this
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // `co_await SomeRoutine()` runs it as a child, owned like its parent.
  struct ChildAwaiter {
    Handle child;
    std::shared_ptr<RoutineState> state;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
    ~ChildAwaiter() {
      if (child) child.destroy();
    }
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{Release(), nullptr}; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// A started routine, as its owner sees it. Empty handles are safe to stop.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  void Stop() const;
  explicit operator bool() const { return Running(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// ---- Waits ----------------------------------------------------------------------------------

namespace detail {
struct WaitAwaiter {
  WaitRequest request;
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this long in game time (stands still while the time scale is 0).
detail::WaitAwaiter Wait(Seconds seconds);
inline detail::WaitAwaiter Wait(double seconds) { return Wait(Seconds(seconds)); }
// Resumes in the routine step of the next frame (or after n frames).
detail::WaitAwaiter NextFrame(int frames = 1);
// Resumes after this frame has been drawn.
detail::WaitAwaiter EndOfFrame();
// Tests at once, then once per frame; resumes when the condition holds.
detail::WaitAwaiter Until(std::function<bool()> condition);
detail::WaitAwaiter While(std::function<bool()> condition);

}  // namespace sg
