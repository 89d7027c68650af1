// A scene object: a name, a transform, children and components. Objects own their children;
// a scene owns its root objects. Destroying is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace sg {

class Component;
class Scene;
struct TypeInfo;

class Object : public Tracked {
 public:
  Object(std::string name, Scene& scene);
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;  // "Canvas/Panel/Button"

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // ---- Hierarchy
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Moves the object under `parent` (or to its scene's roots), keeping its world placement
  // unless told otherwise.
  void SetParent(Object* parent, bool keepWorld = true);
  void SetSiblingIndex(int index);
  // "Child" or "Child/Grandchild", below this object.
  Object* Find(std::string_view path) const;
  bool IsChildOf(const Object& ancestor) const;
  Scene& scene() const { return *scene_; }

  // A number that changes whenever any object anywhere is made, destroyed, moved in the tree or
  // switched on or off, or any component added, removed or switched: what is live can be worked
  // out once and kept until it changes (the colliders a ray is cast against, say).
  static uint64_t StructureVersion() { return structureVersion_; }
  static void StructureChanged() { ++structureVersion_; }

  // ---- Activity
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  int layer = 0;
  std::string tag;

  // ---- Components
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), TypeOfComponent<T>());
    return ref;
  }
  Component& AddOfType(const TypeInfo& type);  // by a registered type, as the scene loader does

  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDoomed(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDoomed(*c)) out.push_back(t);
    return out;
  }
  // Depth first, this object first; switched-off objects only when asked.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // ---- Engine side
  void MarkDestroyed();                      // Destroy() was called: gone at frame end
  void RemoveComponent(const Component& c);  // frees one component, now
  std::unique_ptr<Object> DetachChild(Object& child);
  void AdoptChild(std::unique_ptr<Object> child, int index = -1);
  void ForEachInTree(const std::function<void(Object&)>& fn);
  void SetSceneRecursive(Scene& scene);

 private:
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetAll<T>()) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  template <class T>
  static const TypeInfo& TypeOfComponent();
  static inline uint64_t structureVersion_ = 0;
  static bool IsDoomed(const Component& c);
  void Attach(std::unique_ptr<Component> c, const TypeInfo& type);
  void NotifyActivity(bool wasActive);

  std::string name_;
  Scene* scene_;
  Object* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
};

}  // namespace sg

#include "engine/scene/type_info.h"

template <class T>
const sg::TypeInfo& sg::Object::TypeOfComponent() {
  return sg::TypeOf<T>();
}
