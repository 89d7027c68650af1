/*
 * Keeps one active hub component and routes named events through its three listener tables.
 * Starting to listen and triggering both go through instance(), which finds the hub on first need
 * and remembers it; stopping uses only the remembered one. The overload chosen by the argument
 * type picks the table, so a listener hears an event only when it is raised with the matching kind
 * of argument.
 */
#include "core/event_hub.h"

#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {
namespace {
// Shared by instance() and StopListening; while it reads empty, instance() searches again.
Ref<MyEventManager>& Held() {
  static Ref<MyEventManager> held;
  return held;
}

template <class L>
void Add(std::map<std::string, std::vector<L>>& table, const std::string& name, L listener) {
  auto& list = table[name];
  for (auto& l : list)
    if (l == listener) return;
  list.push_back(std::move(listener));
}

// Dropping the emptied list removes the map entry itself, which is why Dispatch looks the name up
// again on every step instead of keeping an iterator.
template <class L>
void Remove(std::map<std::string, std::vector<L>>& table, const std::string& name,
            const L& listener) {
  auto it = table.find(name);
  if (it == table.end()) return;
  std::erase(it->second, listener);
  if (it->second.empty()) table.erase(it);
}

// Walks by position, reading the length before each step: a listener added during the
// dispatch is called in it, and one removed shifts the rest forward (the next is skipped).
template <class L, class... A>
void Dispatch(std::map<std::string, std::vector<L>>& table, const std::string& name, A&&... args) {
  log::Info(name);
  // With listeners A, B, C, if A removes itself at i = 0 the list becomes B, C, and i = 1 calls C,
  // so B misses this event.
  for (size_t i = 0;; ++i) {
    auto it = table.find(name);
    if (it == table.end() || i >= it->second.size()) return;
    L listener = it->second[i];  // a copy: the list may change under the call
    // A listener whose owner is gone is passed over but stays in the list. The arguments are not
    // forwarded, so a call cannot move them away from the next listener.
    if (listener.owner) listener.call(args...);
  }
}
}  // namespace

MyEventManager* MyEventManager::instance() {
  auto& held = Held();
  if (!held) {
    auto& app = Application::Current();
    MyEventManager* found = nullptr;
    // The current scene is searched before the persistent one, and the first active hub found is
    // kept.
    for (Scene* scene : {&app.scene(), &app.persistent()})
      scene->ForEachObject([&](Object& o) {
        if (!found && !o.destroyed() && o.activeInHierarchy()) found = o.Get<MyEventManager>();
      });
    if (!found) {
      log::Error(
          "需要在场景中的一个物体上挂载一个激活的 MyEventManager 脚本 "
          "(one active event manager is needed on an object of the scene)");
      // Nothing is remembered here, so the call that asked does nothing and the next one searches
      // afresh.
      return nullptr;
    }
    held = Ref<MyEventManager>(found);
  }
  return held.get();
}

void MyEventManager::StartListening(const std::string& name, ListenHandler l) {
  if (auto* hub = instance()) Add(hub->eventDictionary, name, std::move(l));
}
void MyEventManager::StartListening(const std::string& name, ListenHandlerStr l) {
  if (auto* hub = instance()) Add(hub->eventDictionaryStr, name, std::move(l));
}
void MyEventManager::StartListening(const std::string& name, ListenHandlerGameObj l) {
  if (auto* hub = instance()) Add(hub->eventDictionaryGameObj, name, std::move(l));
}

void MyEventManager::StopListening(const std::string& name, const ListenHandler& l) {
  // Uses the remembered hub and not instance(), so that stopping neither searches the scenes nor
  // logs an error when there is no hub.
  if (auto* hub = Held().get()) Remove(hub->eventDictionary, name, l);
}
void MyEventManager::StopListening(const std::string& name, const ListenHandlerGameObj& l) {
  if (auto* hub = Held().get()) Remove(hub->eventDictionaryGameObj, name, l);
}

void MyEventManager::TriggerEvent(const std::string& name) {
  if (auto* hub = instance()) Dispatch(hub->eventDictionary, name);
}
void MyEventManager::TriggerEvent(const std::string& name, Object* object) {
  if (auto* hub = instance()) Dispatch(hub->eventDictionaryGameObj, name, object);
}
void MyEventManager::TriggerEvent(const std::string& name, const std::string& text) {
  if (auto* hub = instance()) Dispatch(hub->eventDictionaryStr, name, text);
}

void MyEventTrigger::Describe(Schema<MyEventTrigger>& s) {
  s.Operation("TriggerWithObjName", &MyEventTrigger::TriggerWithObjName);
}

void MyEventTrigger::TriggerWithObjName() {
  log::Info(object().name());
  // Raised without an argument, so only listeners in eventDictionary hear it.
  MyEventManager::TriggerEvent(object().name());
}

}  // namespace sg
