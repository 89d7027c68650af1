/*
 * Keeps the object tree, its components and their activity in step. Objects change places by
 * detaching a unique_ptr from one owner and adopting it into another, so each has one owner at a
 * time. Activity is inherited: SetActive and SetParent compare the state of the whole parent chain
 * before and after, and NotifyActivity carries a real change down to the components. Structural
 * changes raise a global version number that tells cached lookups when to start over.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace sg {

Object::Object(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {
  StructureChanged();
}

Object::~Object() {
  StructureChanged();
  Untrack();
  for (auto& c : components_) c->ForgetTracking();
  // Children go before this object's own components; left to the order of the members, the
  // components would go first.
  children_.clear();
  components_.clear();
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  StructureChanged();
  // Read before the flag flips. Under a switched-off parent both readings are false, and no
  // component is told anything.
  bool was = activeInHierarchy();
  active_ = active;
  if (was != activeInHierarchy()) NotifyActivity(was);
}

// `wasActive` is the state before the change, so true means switching off. OnDisable reaches only
// components that are awake and enabled, but routines are cancelled for disabled ones too.
void Object::NotifyActivity(bool wasActive) {
  // Children that are switched off themselves stay off either way.
  auto& a = Application::Current();
  for (auto& c : components_) {
    if (c->doomed()) continue;
    if (wasActive) {
      if (c->awake() && c->enabled()) c->OnDisable();
      a.routines().CancelOwnedBy(*c);
    } else if (!a.building()) {
      a.Wake(*c);  // a build wakes its objects itself once their fields are set
    }
  }
  for (auto& ch : children_)
    if (ch->active_) ch->NotifyActivity(wasActive);
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under one's own child
  StructureChanged();
  // The world placement depends on the old parent, so it has to be read before detaching.
  glm::vec3 pos = transform_.position();
  glm::quat rot = transform_.rotation();
  glm::vec3 scale = transform_.lossyScale();
  bool was = activeInHierarchy();
  std::unique_ptr<Object> self = parent_ ? parent_->DetachChild(*this) : scene_->DetachRoot(*this);
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else {
    scene_->AdoptRoot(std::move(self));
  }
  if (keepWorld) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
    glm::vec3 parentScale = parent ? parent->transform().lossyScale() : glm::vec3(1);
    // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent axis close
    // to 0 counts as 1, which avoids dividing by it.
    for (int i = 0; i < 3; ++i)
      if (std::abs(parentScale[i]) < 1e-6f) parentScale[i] = 1;
    transform_.SetLocalScale(scale / parentScale);
  }
  if (was != activeInHierarchy()) NotifyActivity(was);
}

// The index counts the siblings left once this object is taken out: in A, B, C, moving A to 1
// gives B, A, C. A negative or too large index puts it last.
void Object::SetSiblingIndex(int index) {
  // Detaching clears parent_: the parent is taken first, or the object would become a root.
  Object* parent = parent_;
  std::unique_ptr<Object> self = parent ? parent->DetachChild(*this) : scene_->DetachRoot(*this);
  if (parent)
    parent->AdoptChild(std::move(self), index);
  else
    scene_->AdoptRoot(std::move(self), index);
}

// Takes the first live child that matches each part and never goes back to try a second one of the
// same name. An empty path gives this object itself.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& ch : at->children_)
      if (ch->name_ == part && !ch->destroyed_) {
        next = ch.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

Component& Object::AddOfType(const TypeInfo& type) {
  auto c = type.create();
  Component& ref = *c;
  Attach(std::move(c), type);
  return ref;
}

// The component is bound, listed and registered before it is woken, so code run by Wake can
// already find it through Get.
void Object::Attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  c->Bind(*this, type);
  Component& ref = *c;
  components_.push_back(std::move(c));
  StructureChanged();
  auto& a = Application::Current();
  a.Register(ref);
  if (!a.building() && activeInHierarchy()) a.Wake(ref);
}

// Defined here because the header's templates need it where Component is only declared.
bool Object::IsDoomed(const Component& c) { return c.doomed(); }

// Only marks the subtree and frees nothing; Find and Get skip what is marked from now on.
void Object::MarkDestroyed() {
  StructureChanged();
  destroyed_ = true;
  for (auto& c : components_) c->MarkDoomed();
  for (auto& ch : children_) ch->MarkDestroyed();
}

void Object::RemoveComponent(const Component& c) {
  StructureChanged();
  std::erase_if(components_, [&](auto& p) { return p.get() == &c; });
}

std::unique_ptr<Object> Object::DetachChild(Object& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it)
    if (it->get() == &child) {
      auto out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  return nullptr;
}

void Object::AdoptChild(std::unique_ptr<Object> child, int index) {
  child->parent_ = this;
  child->SetSceneRecursive(*scene_);
  if (index < 0 || index >= int(children_.size()))
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
}

void Object::ForEachInTree(const std::function<void(Object&)>& fn) {
  fn(*this);
  // Indexed, with the size read afresh each time, because `fn` may add children and so move the
  // vector's storage.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(fn);
}

void Object::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

}  // namespace sg
