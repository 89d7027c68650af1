// What a widget does when it is used, bound in content to operations by name:
//
//   UIButton: {onClick: [Controller, OnGamePause]}
//   UIToggle: {onValueChanged: [Options, ChangeLanguge, $self]}
//   UISlider: {onValueChanged: [[Options, UpdateVolume], [Music, SetVolume]]}
//
// A call names an object ("$self" is the widget's own), an operation of its components, and
// arguments; "$self" among them is the widget's object and "$value" the widget's new value.
// An operation that takes one argument more than the call gives gets the value at the end.
// Code adds listeners of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace sg {

class Object;

struct UICall {
  std::string targetName;  // as written; "$self" is resolved when the call is made
  Ref<Object> target;
  std::string operation;
  std::vector<Value> args;
};

class UIEvent {
 public:
  std::vector<UICall> calls;

  int AddListener(std::function<void(const Value&)> listener);
  void RemoveListener(int id);
  // Makes every call, then tells the listeners. `self` is the widget's object.
  void Invoke(Object& self, const Value& value = Value());
  bool empty() const { return calls.empty() && listeners_.empty(); }

 private:
  std::vector<std::pair<int, std::function<void(const Value&)>>> listeners_;
  int nextId_ = 1;
};

template <>
struct FieldTraits<UIEvent> {
  static const char* Name() { return "event"; }
  static bool Set(UIEvent& out, const Value& v, Resolver& r);
};

}  // namespace sg
