/*
 * Switches components on and off and runs named operations on them, at once or after a delay. A
 * delayed call is a routine owned by its component, so cancelling that component's routines
 * cancels the call too. When the wait ends it goes through SendMessage, which looks the name up in
 * each component's type.
 */
#include "engine/scene/component.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace sg {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Object::StructureChanged();
  // Before Awake, on an inactive object or once doomed, only the flag changes and neither callback
  // runs.
  if (!awake_ || !object_->activeInHierarchy() || doomed_) return;
  if (enabled)
    OnEnable();
  else
    OnDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Application::Current().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Application::Current().routines().CancelOwnedBy(*this); }

namespace {
Routine DelayedCall(Component* self, std::string operation, double delay) {
  co_await Wait(delay);
  if (!SendMessage(self->object(), operation))
    log::Error("Invoke: " + self->object().Path() + " has no operation " + operation);
}
}  // namespace

void Component::Invoke(std::string operation, double delaySeconds) {
  StartRoutine(DelayedCall(this, std::move(operation), delaySeconds));
}

bool SendMessage(Object& target, std::string_view operation, const std::vector<Value>& args,
                 Resolver* resolver) {
  bool taken = false;
  // Copy first: an operation may add or remove components.
  std::vector<Ref<Component>> components;
  for (auto& c : target.components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    // An operation called earlier in this loop may have destroyed or doomed this component.
    if (!c || c->doomed()) continue;
    if (const OperationInfo* op = c->type().FindOperation(operation)) {
      taken = true;
      op->invoke(*c, args, resolver);
    }
  }
  return taken;
}

}  // namespace sg
