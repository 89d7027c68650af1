// A multicast notice the native side or the phone host may raise on any thread. Subscribing
// installs a new handler list with a compare-and-swap, so it never blocks; raising reads the
// list once and calls each handler in subscription order.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace sg::telemetry {

template <class... Args>
class CasEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a ticket for Unsubscribe.
  int Subscribe(Handler handler) {
    int id = nextId_.fetch_add(1);
    Update([&](List& list) { list.emplace_back(id, std::move(handler)); });
    return id;
  }
  void Unsubscribe(int id) {
    Update([&](List& list) { std::erase_if(list, [&](auto& p) { return p.first == id; }); });
  }
  bool HasSubscribers() const { return !list_.load()->empty(); }
  void Raise(Args... args) const {
    auto list = list_.load();
    for (auto& entry : *list) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<int, Handler>>;
  template <class Fn>
  void Update(Fn&& change) {
    auto current = list_.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next))))
        return;
    }
  }

  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
  std::atomic<int> nextId_{1};
};

}  // namespace sg::telemetry
