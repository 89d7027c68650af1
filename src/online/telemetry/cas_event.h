// A multicast notice the native side or the phone host may raise on any thread; subscribing
// never blocks (engine/native/handler_list.h). Raising calls each handler in subscription order.
#pragma once

#include <functional>

#include "engine/native/handler_list.h"

namespace sg::telemetry {

template <class... Args>
class CasEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) { return list_.Add(std::move(handler)); }  // a ticket
  void Unsubscribe(int ticket) { list_.Remove(ticket); }
  bool HasSubscribers() const { return !list_.empty(); }
  void Raise(Args... args) const {
    auto list = list_.Snapshot();
    for (auto& entry : *list) entry.second(args...);
  }

 private:
  HandlerList<Handler> list_;
};

}  // namespace sg::telemetry
