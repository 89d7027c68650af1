/*
 * Owns the root objects and looks up, creates, moves and frees them. Objects below the roots
 * belong to their parents, so dropping a root frees its whole tree.
 */
#include "engine/scene/scene.h"

#include <functional>

namespace sg {
namespace {
// Tests the whole list before going deeper, so a root named Panel wins over a Panel nested in an
// earlier root.
Object* FindAnywhere(const std::vector<std::unique_ptr<Object>>& list, std::string_view name) {
  for (auto& o : list)
    if (o->name() == name && !o->destroyed()) return o.get();
  for (auto& o : list)
    if (Object* found = FindAnywhere(o->children(), name)) return found;
  return nullptr;
}
}  // namespace

Scene::~Scene() { Clear(); }

Object& Scene::CreateObject(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(std::move(name), *this);
  Object& ref = *object;
  if (parent)
    parent->AdoptChild(std::move(object));
  else
    roots_.push_back(std::move(object));
  return ref;
}

// For "Panel/Button" the first part may lie at any depth, but Button must be directly below it. If
// that Panel has no Button the result is null, even if another Panel has one.
Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  Object* first = FindAnywhere(roots_, path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->Find(path.substr(slash + 1));
}

std::unique_ptr<Object> Scene::DetachRoot(Object& root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == &root) {
      auto out = std::move(*it);
      roots_.erase(it);
      return out;
    }
  return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<Object> root, int index) {
  root->SetSceneRecursive(*this);
  if (index < 0 || index >= int(roots_.size()))
    roots_.push_back(std::move(root));
  else
    roots_.insert(roots_.begin() + index, std::move(root));
}

void Scene::ForEachObject(const std::function<void(Object&)>& fn) const {
  // Indexed because `fn` may add roots during the walk.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->ForEachInTree(fn);
}

void Scene::Clear() {
  // Last made, first freed, so that later objects never outlive what they were built on.
  while (!roots_.empty()) roots_.pop_back();
}

}  // namespace sg
