// The events the cloud client raises. Subscribing and unsubscribing are safe from any thread;
// raising happens on the main thread, during the client's per-frame update. A handler is an
// operation bound to its owner, and two handlers are equal when they name the same operation of
// the same owner, so unsubscribing removes one registration of exactly that pair. A handler
// whose owner is a scene component is skipped once the component is gone.
//
//   ExtendService::Instance().VoteEvent.Add(Handler(this, &CloudSave::OnVote));
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace sg::skiff {

template <class... Args>
struct SkiffHandler {
  const void* owner = nullptr;
  std::string operation;  // identifies the bound operation
  std::function<void(Args...)> call;
  bool operator==(const SkiffHandler& o) const {
    return owner == o.owner && operation == o.operation;
  }
};

// Binds a member operation: `Handler(this, &Login::OnLoad)`.
template <class T, class... A>
SkiffHandler<A...> Handler(T* self, void (T::*fn)(A...)) {
  std::string identity(typeid(fn).name());
  identity.append(reinterpret_cast<const char*>(&fn), sizeof(fn));
  if constexpr (std::is_base_of_v<Tracked, T>) {
    return {self, identity, [ref = Ref<T>(self), fn](A... a) {
              if (T* live = ref.get()) (live->*fn)(a...);
            }};
  } else {
    return {self, identity, [self, fn](A... a) { (self->*fn)(a...); }};
  }
}

template <class... Args>
class SkiffEvent {
 public:
  using HandlerType = SkiffHandler<Args...>;

  void Add(HandlerType handler) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<std::vector<HandlerType>>(*handlers_);
    next->push_back(std::move(handler));
    handlers_ = std::move(next);
  }
  void Remove(const HandlerType& handler) {
    std::lock_guard lock(mutex_);
    auto it = std::find(handlers_->begin(), handlers_->end(), handler);
    if (it == handlers_->end()) return;
    auto next = std::make_shared<std::vector<HandlerType>>(*handlers_);
    next->erase(next->begin() + (it - handlers_->begin()));
    handlers_ = std::move(next);
  }
  SkiffEvent& operator+=(HandlerType handler) {
    Add(std::move(handler));
    return *this;
  }
  SkiffEvent& operator-=(const HandlerType& handler) {
    Remove(handler);
    return *this;
  }
  bool HasSubscribers() const { return !Snapshot()->empty(); }
  size_t Count() const { return Snapshot()->size(); }

  // Every handler subscribed when the raise began hears it, even one that another removes.
  template <class... A>
  void Raise(A&&... args) const {
    auto handlers = Snapshot();
    for (const auto& h : *handlers) h.call(args...);
  }

 private:
  std::shared_ptr<const std::vector<HandlerType>> Snapshot() const {
    std::lock_guard lock(mutex_);
    return handlers_;
  }
  mutable std::mutex mutex_;
  std::shared_ptr<const std::vector<HandlerType>> handlers_ =
      std::make_shared<const std::vector<HandlerType>>();
};

}  // namespace sg::skiff
