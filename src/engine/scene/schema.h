// A component describes itself once, and the scene loader, the flowchart's calls, button
// bindings, animation events and the content check all read that one table:
//
//   void Lamp::Describe(Schema<Lamp>& s) {
//     s.Field("Glow", &Lamp::Glow);
//     s.Operation("SwitchOn", &Lamp::SwitchOn);
//     s.RunsBlocks({"LampOn"});
//   }
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_info.h"

namespace sg {

template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(info) {}

  template <class B>
  void Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = &TypeOf<B>();
  }

  template <class C, class F>
  void Field(const char* name, F C::* member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(
        {name, FieldTraits<F>::Name(), [member](Component& c, const Value& v, Resolver& r) {
           return FieldTraits<F>::Set(static_cast<T&>(c).*member, v, r);
         }});
  }

  // The same, with a check of the written value that content must pass (a sprite that exists,
  // a key that has a text): a failing check is reported where the value is written.
  template <class C, class F, class Check>
  void Field(const char* name, F C::* member, Check check) {
    static_assert(std::is_base_of_v<C, T>);
    info_.fields.push_back(
        {name, FieldTraits<F>::Name(), [member, check](Component& c, const Value& v, Resolver& r) {
           return FieldTraits<F>::Set(static_cast<T&>(c).*member, v, r) &&
                  check(static_cast<T&>(c).*member, v, r);
         }});
  }

  template <class C, class R, class... A>
  void Operation(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.operations.push_back(
        {name,
         {FieldTraits<std::decay_t<A>>::Name()...},
         [fn, name](Component& c, const std::vector<Value>& args, Resolver* r) {
           if (args.size() != sizeof...(A)) {
             if (r)
               r->Fail(args.empty() ? Value() : args[0],
                       std::string(name) + " takes " + std::to_string(sizeof...(A)) +
                           " argument(s), given " + std::to_string(args.size()));
             return false;
           }
           return Call(static_cast<T&>(c), fn, args, r, std::index_sequence_for<A...>{});
         }});
  }

  // A rule the content must keep, tested once the loader has set the component's fields:
  //   s.Check([](const Lamp& l, const Value& at, Resolver& r) { if (...) r.Fail(at, "..."); });
  template <class Fn>
  void Check(Fn check) {
    info_.checks.push_back([check](const Component& c, const Value& at, Resolver& r) {
      check(static_cast<const T&>(c), at, r);
    });
  }

  void RunsBlocks(std::initializer_list<const char*> blocks) {
    for (auto* b : blocks) info_.blocks.emplace_back(b);
  }
  // Blocks whose names the content gives, read from a component once its fields are set:
  //   s.RunsBlocksNamedBy([](const Stage& st) { return st.ItemNames(); });
  template <class Fn>
  void RunsBlocksNamedBy(Fn names) {
    info_.namedBlocks.push_back(
        [names](const Component& c) { return names(static_cast<const T&>(c)); });
  }

 private:
  template <class C, class R, class... A, size_t... I>
  static bool Call(T& self, R (C::*fn)(A...), const std::vector<Value>& args, Resolver* r,
                   std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> converted;
    bool ok = true;
    NullResolver fallback;
    Resolver& res = r ? *r : fallback;
    ((ok = ok && FieldTraits<std::decay_t<A>>::Set(std::get<I>(converted), args[I], res)), ...);
    if (!ok) return false;
    if constexpr (std::is_same_v<R, Routine>) {
      self.StartRoutine((self.*fn)(std::get<I>(converted)...));
    } else {
      (self.*fn)(std::get<I>(converted)...);
    }
    return true;
  }
  TypeInfo& info_;
};

namespace detail {
template <class T>
concept Describable = requires(Schema<T>& s) { T::Describe(s); };
template <class T>
TypeInfo MakeTypeInfo() {
  TypeInfo info;
  info.name = typeid(T).name();  // replaced by the registered name
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  if constexpr (Describable<T>) {
    Schema<T> s(info);
    T::Describe(s);
  }
  return info;
}
}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static TypeInfo info = detail::MakeTypeInfo<T>();
  return info;
}

template <class T>
void TypeRegistry::Add(std::string name) {
  auto& info = const_cast<TypeInfo&>(TypeOf<T>());
  info.name = std::move(name);
  types_.push_back(&info);
}

}  // namespace sg
