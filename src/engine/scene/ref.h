// Ref<T>: a handle to an object or component that reads as empty once its target is destroyed.
#pragma once

#include <cstddef>
#include <memory>

namespace sg {

// Anything a Ref can point at. The engine calls Untrack() when the target dies, before its
// destructor runs, so that code reached during destruction already sees the Ref as empty.
class Tracked {
 public:
  Tracked() : cell_(std::make_shared<Tracked*>(this)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *cell_ = nullptr; }

  const std::shared_ptr<Tracked*>& TrackingCell() const { return cell_; }

 protected:
  void Untrack() { *cell_ = nullptr; }

 private:
  std::shared_ptr<Tracked*> cell_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) cell_ = static_cast<const Tracked*>(target)->TrackingCell();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (!cell_ || !*cell_) return nullptr;
    return static_cast<T*>(*cell_);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() { cell_.reset(); }

 private:
  std::shared_ptr<Tracked*> cell_;
};

}  // namespace sg
