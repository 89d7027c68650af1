// What the engine knows of a component type: how to make one, its fields, its operations and
// the flowchart blocks it runs. Written once per class, in its Describe (see schema.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

namespace sg {

class Component;
class Object;
class Template;

// Turns names in content into things, and reports what does not resolve.
class Resolver {
 public:
  virtual ~Resolver() = default;
  virtual Object* FindObject(std::string_view path) = 0;
  virtual const Template* FindTemplate(std::string_view name) = 0;
  virtual void Fail(const Value& at, std::string message) = 0;
  // The object whose component's fields are being set, when there is one ("$self" in content).
  virtual Object* Owner() { return nullptr; }
};

struct FieldInfo {
  std::string name;
  std::string type;  // for messages and the content check
  std::function<bool(Component&, const Value&, Resolver&)> set;
};

struct OperationInfo {
  std::string name;
  std::vector<std::string> parameters;  // type names
  // Converts the arguments and calls; a failed conversion goes to the resolver and returns false.
  std::function<bool(Component&, const std::vector<Value>&, Resolver*)> invoke;
};

// A rule about a component's content as a whole (two fields that must agree, a line that must
// have a length): run once its fields are set, it reports what is wrong through the resolver,
// at `fields` (the component's map in the content) or one of its entries.
using ContentCheck = std::function<void(const Component&, const Value& fields, Resolver&)>;

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract bases
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<std::string> blocks;
  // Blocks named by the component's scene data (a block for each thing a room holds, say).
  std::function<std::vector<std::string>(const Component&)> sceneBlocks;
  std::vector<ContentCheck> checks;

  const FieldInfo* FindField(std::string_view n) const;
  const OperationInfo* FindOperation(std::string_view n) const;
  std::vector<std::string> AllBlocks() const;
  // Those and the ones this component's scene data names, through its bases.
  std::vector<std::string> BlocksOf(const Component& c) const;
};

template <class T>
const TypeInfo& TypeOf();  // defined in schema.h

// The named component types a scene may use. The app fills it at start-up.
class TypeRegistry {
 public:
  static TypeRegistry& Get();
  template <class T>
  void Add(std::string name);
  const TypeInfo* Find(std::string_view name) const;
  std::vector<const TypeInfo*> All() const { return types_; }

 private:
  std::vector<const TypeInfo*> types_;
};

}  // namespace sg
