// A behaviour on a scene object. The engine calls it at creation, each frame and on touch;
// everything it starts (routines, subscriptions) ends with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace sg {

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

  // Components with an order above 0 take their per-frame steps after all others, lowest
  // first; the rest keep the order in which they were made.
  virtual int executionOrder() const { return 0; }

  // ---- Called by the engine, in this order over a component's life
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The application was paused, lost focus, or is quitting.
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // A touch on a collider of this object (the pointer is the first finger or the mouse).
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // ---- Routines
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
  void StopAllRoutines();

  // Calls an operation of this component's type by name after a delay in game time.
  void Invoke(std::string operation, double delaySeconds);

  // ---- Engine side
  void Bind(Object& object, const TypeInfo& type) {
    object_ = &object;
    type_ = &type;
  }
  bool started() const { return started_; }
  void MarkStarted() { started_ = true; }
  bool awake() const { return awake_; }
  void MarkAwake() { awake_ = true; }
  bool doomed() const { return doomed_; }
  void MarkDoomed() { doomed_ = true; }
  void ForgetTracking() { Untrack(); }

 private:
  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool awake_ = false;
  bool doomed_ = false;
};

// Calls the named operation on every component of the object that has it, with the arguments.
// Returns whether any component took it. The flowchart's `call Object.Operation` comes here.
bool SendMessage(Object& target, std::string_view operation, const std::vector<Value>& args = {},
                 Resolver* resolver = nullptr);

}  // namespace sg

#include "engine/scene/field_traits.h"
#include "engine/scene/schema.h"

namespace sg {
// A reference to a component of a scene object, written in content as the object's name.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const char* Name() { return "component"; }
  static bool Set(Ref<C>& out, const Value& v, Resolver& r) {
    out = nullptr;
    if (v.IsNull()) return true;
    Object* o = detail::ResolveObject(v, r);
    if (!o) return false;
    C* c = o->Get<C>();
    if (!c) r.Fail(v, "object \"" + o->Path() + "\" has no such component");
    out = Ref<C>(c);
    return c != nullptr;
  }
};
}  // namespace sg
