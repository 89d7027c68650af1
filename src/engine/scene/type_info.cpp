/*
 * Finds component types by registered name, and their members by walking from a type up through
 * its bases, so the nearest declaration of a name wins.
 */
#include "engine/scene/type_info.h"

namespace sg {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  // The result points into the type's own vector, so adding fields later can invalidate it.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
  // A derived class's operation of the same name hides its base's.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& o : t->operations)
      if (o.name == n) return &o;
  return nullptr;
}

// The type's own blocks come before its bases', and duplicates are kept.
std::vector<std::string> TypeInfo::AllBlocks() const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->base)
    out.insert(out.end(), t->blocks.begin(), t->blocks.end());
  return out;
}

std::vector<std::string> TypeInfo::BlocksOf(const Component& c) const {
  std::vector<std::string> out = AllBlocks();
  for (const TypeInfo* t = this; t; t = t->base)
    if (t->sceneBlocks)
      for (std::string& b : t->sceneBlocks(c)) out.push_back(std::move(b));
  return out;
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  // Names must match exactly, and the first type registered under a name wins.
  for (auto* t : types_)
    if (t->name == name) return t;
  return nullptr;
}

}  // namespace sg
