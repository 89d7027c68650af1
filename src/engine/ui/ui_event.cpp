/*
 * Reads a widget's calls from content and makes them by operation name. FieldTraits::Set parses
 * the value and ReadCall checks object and operation, so a wrong name is reported at binding and
 * that call is left out. Invoke later runs MakeCall for the calls in order, then tells the code's
 * listeners with the same value.
 */
#include "engine/ui/ui_event.h"

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"

namespace sg {
namespace {

constexpr const char* kSelf = "$self";
constexpr const char* kValue = "$value";

// Names in a call's arguments: the widget's own object, or any object of the running scenes.
class CallResolver : public Resolver {
 public:
  explicit CallResolver(Object& self) : self_(self) {}
  Object* FindObject(std::string_view path) override {
    if (path == kSelf) return &self_;
    return Application::Current().Find(path);
  }
  const Template* FindTemplate(std::string_view) override { return nullptr; }
  void Fail(const Value& at, std::string message) override {
    log::Error(at.Describe() + ": " + message);
  }

 private:
  Object& self_;
};

bool HasOperation(const Object& o, std::string_view op) {
  for (auto& c : o.components())
    if (c->type().FindOperation(op)) return true;
  return false;
}

// Splits [Music, SetVolume, 0.5] into target Music, operation SetVolume and arguments {0.5}. For
// "$self" the target stays unset, and without an owner to ask, the operation goes unchecked until
// the call is made.
bool ReadCall(const Value& v, UICall& out, Resolver& r) {
  const auto& items = v.AsList();
  if (items.size() < 2 || !items[0].IsString() || !items[1].IsString()) {
    r.Fail(v, "a call is [Object, Operation, arguments...], found " + v.Describe());
    return false;
  }
  out.targetName = items[0].AsString();
  out.operation = items[1].AsString();
  out.args.assign(items.begin() + 2, items.end());
  if (out.targetName == kSelf) {
    Object* self = r.Owner();
    if (self && !HasOperation(*self, out.operation)) {
      r.Fail(items[1], "\"" + self->Path() + "\" has no operation " + out.operation);
      return false;
    }
    return true;
  }
  Object* o = r.FindObject(out.targetName);
  if (!o) {
    r.Fail(items[0], "no object named \"" + out.targetName + "\"");
    return false;
  }
  if (!HasOperation(*o, out.operation)) {
    r.Fail(items[1], "\"" + o->Path() + "\" has no operation " + out.operation);
    return false;
  }
  out.target = o;
  return true;
}

void MakeCall(const UICall& call, Object& self, const Value& value) {
  Object* target = call.targetName == kSelf ? &self : call.target.get();
  if (!target) target = Application::Current().Find(call.targetName);  // made after the binding
  if (!target) {
    log::Error(self.Path() + ": the object \"" + call.targetName + "\" of " + call.operation +
               " is gone");
    return;
  }
  // "$value" is replaced in a copy, so the stored call keeps the placeholder for the next use.
  std::vector<Value> args = call.args;
  for (Value& a : args)
    if (a.IsString() && a.AsString() == kValue) a = value;
  CallResolver resolver(self);
  bool any = false;
  std::vector<Ref<Component>> components;
  // The components are gathered as Refs first, because an operation may add or remove components
  // of the target while the loop runs.
  for (auto& c : target->components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (!c || c->doomed()) continue;
    const OperationInfo* op = c->type().FindOperation(call.operation);
    if (!op) continue;
    any = true;
    std::vector<Value> given = args;
    // With [Music, SetVolume] no arguments are given; if SetVolume takes one, 1 == 0 + 1 and the
    // value is appended. A button's click carries a null value, so nothing is added. `given` is
    // fresh per component, so the addition does not reach the next one.
    if (op->parameters.size() == given.size() + 1 && !value.IsNull()) given.push_back(value);
    op->invoke(*c, given, &resolver);
  }
  if (!any) log::Error(self.Path() + ": \"" + target->Path() + "\" has no " + call.operation);
}

}  // namespace

int UIEvent::AddListener(std::function<void(const Value&)> listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void UIEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

void UIEvent::Invoke(Object& self, const Value& value) {
  Ref<Object> alive(&self);
  auto calls_ = calls;  // a call may rebind the widget
  for (const UICall& call : calls_) {
    if (!alive) return;
    MakeCall(call, self, value);
  }
  auto listeners = listeners_;
  // The loop runs over a copy, so a listener added or removed by another listener takes effect at
  // the next Invoke.
  for (auto& [id, fn] : listeners) {
    if (!alive) return;
    fn(value);
  }
}

bool FieldTraits<UIEvent>::Set(UIEvent& out, const Value& v, Resolver& r) {
  // Old calls go first, so null leaves none bound. After a bad item the good ones stay bound,
  // though the result is false.
  out.calls.clear();
  if (v.IsNull()) return true;
  if (!v.IsList() || v.AsList().empty()) {
    r.Fail(v, "expected [Object, Operation, ...] or a list of them, found " + v.Describe());
    return false;
  }
  // The first item decides the form: a list there means several calls, a string means the whole
  // value is one call.
  bool many = v.AsList()[0].IsList();
  bool ok = true;
  for (const Value& item : many ? v.AsList() : Value::List{v}) {
    UICall call;
    if (!item.IsList()) {
      r.Fail(item, "expected [Object, Operation, ...], found " + item.Describe());
      ok = false;
      continue;
    }
    if (ReadCall(item, call, r))
      out.calls.push_back(std::move(call));
    else
      ok = false;
  }
  return ok;
}

}  // namespace sg
