// Handlers that native threads may add, remove and call at any time without blocking: every
// change installs a new list with a compare-and-swap (retrying until it lands), and a caller
// reads the list once, so a handler added or removed meanwhile is simply seen or not.
#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace sg {

template <class Handler>
class HandlerList {
 public:
  using List = std::vector<std::pair<int, Handler>>;

  // Returns the handler's ticket for Remove.
  int Add(Handler handler) {
    int id = nextId_.fetch_add(1);
    Update([&](List& list) { list.emplace_back(id, std::move(handler)); });
    return id;
  }
  void Remove(int id) {
    Update([&](List& list) { std::erase_if(list, [&](auto& p) { return p.first == id; }); });
  }
  bool empty() const { return list_.load()->empty(); }
  // The handlers as they are now, in the order they were added.
  std::shared_ptr<const List> Snapshot() const { return list_.load(); }

 private:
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

}  // namespace sg
