#include "engine/scene/type_info.h"

namespace sg {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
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

std::vector<std::string> TypeInfo::AllBlocks() const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->base)
    out.insert(out.end(), t->blocks.begin(), t->blocks.end());
  return out;
}

std::vector<std::string> TypeInfo::BlocksNamedBy(const Component& c) const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->base)
    for (const BlockNames& names : t->namedBlocks)
      for (std::string& b : names(c)) out.push_back(std::move(b));
  return out;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (auto* t : types_)
    if (t->name == name) return t;
  return nullptr;
}

}  // namespace sg
