// A result event of an SDK module. Subscribing and unsubscribing are safe from any thread: each
// installs a new subscriber list with a compare-and-swap. Raising reads the list once and calls
// the subscribers in subscription order on the raising thread; when one fails, its failure is
// logged and the later ones miss that record.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/native/handler_list.h"
#include "online/tessel/tessel_failure.h"
#include "online/tessel/tessel_log.h"

namespace sg {

// Ends a subscription when destroyed (or on Reset), so a scene's handler goes with the scene.
class TesselSubscription {
 public:
  TesselSubscription() = default;
  explicit TesselSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  TesselSubscription(TesselSubscription&& o) noexcept : cancel_(std::exchange(o.cancel_, {})) {}
  TesselSubscription& operator=(TesselSubscription&& o) noexcept {
    if (this != &o) {
      Reset();
      cancel_ = std::exchange(o.cancel_, {});
    }
    return *this;
  }
  ~TesselSubscription() { Reset(); }
  void Reset() {
    if (auto cancel = std::exchange(cancel_, {})) cancel();
  }
  explicit operator bool() const { return bool(cancel_); }

 private:
  std::function<void()> cancel_;
};

// R is what a subscriber answers: void for plain events, std::string where the native side
// waits for a text (the event's answer is the last subscriber's).
template <class Record, class R = void>
class TesselEvent {
 public:
  using Handler = std::function<R(const Record&)>;

  [[nodiscard]] TesselSubscription Subscribe(Handler handler) {
    int id = list_.Add(std::move(handler));
    return TesselSubscription([this, id] { list_.Remove(id); });
  }
  bool HasSubscribers() const { return !list_.empty(); }

  // Returns false when a subscriber failed (after logging it).
  template <class Answer = R>
  bool Raise(const Record& record, Answer* answer = nullptr) const {
    auto list = list_.Snapshot();
    for (auto& [id, handler] : *list) {
      try {
        if constexpr (std::is_void_v<R>) {
          handler(record);
        } else {
          R text = handler(record);
          if (answer) *answer = std::move(text);
        }
      } catch (...) {
        TesselLog::LogError(FailureStack(std::current_exception()) + " (" +
                            FailureMessage(std::current_exception()) + ")");
        return false;
      }
    }
    return true;
  }

 private:
  HandlerList<Handler> list_;
};

}  // namespace sg
