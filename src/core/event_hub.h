// The scene-wide hub through which objects talk by event name: a touched object raises the
// event named after itself, a controller listens to that name. Three tables that never mix:
// listeners with no argument, with one string, and with one scene object.
//
//   MyEventManager::StartListening("BoyStayWithGirl", Listen(this, &Level8::OnStay));
//   MyEventManager::TriggerEvent("BoyStayWithGirl");
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

// A listener is an operation bound to its component; two are equal when they name the same
// operation of the same component, so registering twice has no effect.
template <class... Args>
struct EventListener {
  Ref<Component> owner;
  std::string identity;  // the operation, as bytes: equal for the same member function
  std::function<void(Args...)> call;
  bool operator==(const EventListener& o) const {
    return owner.get() == o.owner.get() && identity == o.identity;
  }
};
using ListenHandler = EventListener<>;
using ListenHandlerStr = EventListener<const std::string&>;
using ListenHandlerGameObj = EventListener<Object*>;

template <class T, class... A>
EventListener<A...> Listen(T* self, void (T::*fn)(A...)) {
  std::string identity(typeid(fn).name());
  identity.append(reinterpret_cast<const char*>(&fn), sizeof(fn));
  return {Ref<Component>(self), identity, [self, fn](A... a) { (self->*fn)(a...); }};
}
// For listeners taking the string by value.
template <class T>
ListenHandlerStr Listen(T* self, void (T::*fn)(std::string)) {
  std::string identity(typeid(fn).name());
  identity.append(reinterpret_cast<const char*>(&fn), sizeof(fn));
  return {Ref<Component>(self), identity, [self, fn](const std::string& s) { (self->*fn)(s); }};
}

class MyEventManager : public Component {
 public:
  static void Describe(Schema<MyEventManager>&) {}
  static MyEventManager* instance();

  static void StartListening(const std::string& name, ListenHandler listener);
  static void StartListening(const std::string& name, ListenHandlerStr listener);
  static void StartListening(const std::string& name, ListenHandlerGameObj listener);
  static void StopListening(const std::string& name, const ListenHandler& listener);
  static void StopListening(const std::string& name, const ListenHandlerGameObj& listener);
  static void TriggerEvent(const std::string& name);
  static void TriggerEvent(const std::string& name, Object* object);
  static void TriggerEvent(const std::string& name, const std::string& text);

  std::map<std::string, std::vector<ListenHandler>> eventDictionary;
  std::map<std::string, std::vector<ListenHandlerStr>> eventDictionaryStr;
  std::map<std::string, std::vector<ListenHandlerGameObj>> eventDictionaryGameObj;
};

// Lets a button raise the event named after its own object.
class MyEventTrigger : public Component {
 public:
  static void Describe(Schema<MyEventTrigger>& s);
  void TriggerWithObjName();
};

}  // namespace sg
