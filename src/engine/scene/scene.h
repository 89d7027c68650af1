// A loaded scene: its name and its root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace sg {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

  Object& CreateObject(std::string name, Object* parent = nullptr);
  // "Name" finds the first object of that name anywhere (depth first, roots in order);
  // "A/B/C" finds A anywhere, then B and C below it.
  Object* Find(std::string_view path) const;

  std::unique_ptr<Object> DetachRoot(Object& root);
  void AdoptRoot(std::unique_ptr<Object> root, int index = -1);
  void ForEachObject(const std::function<void(Object&)>& fn) const;
  void Clear();  // frees every object, without callbacks: the application calls them first

 private:
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace sg
