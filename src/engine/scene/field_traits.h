// How a value written in content becomes a typed field or argument. Other modules add their own
// kinds (sprites, sounds, colours of their own) by specialising FieldTraits.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"
#include "engine/scene/value.h"

namespace sg {

class Object;
class Component;

template <class F, class Enable = void>
struct FieldTraits;  // no default: an unknown field type fails to compile, not at play time

class NullResolver : public Resolver {
 public:
  Object* FindObject(std::string_view) override { return nullptr; }
  const Template* FindTemplate(std::string_view) override { return nullptr; }
  void Fail(const Value&, std::string) override {}
};

namespace detail {
bool SetNumber(double& out, const Value& v, Resolver& r, const char* type);
bool SetVector(float* out, int n, const Value& v, Resolver& r);
bool SetColor(glm::vec4& out, const Value& v, Resolver& r);
Object* ResolveObject(const Value& v, Resolver& r);
}  // namespace detail

template <>
struct FieldTraits<bool> {
  static const char* Name() { return "bool"; }
  static bool Set(bool& out, const Value& v, Resolver& r) {
    bool ok = false;
    out = v.AsBool(&ok);
    if (!ok) r.Fail(v, "expected true or false, found " + v.Describe());
    return ok;
  }
};

template <class N>
struct FieldTraits<N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>> {
  static const char* Name() { return std::is_integral_v<N> ? "int" : "float"; }
  static bool Set(N& out, const Value& v, Resolver& r) {
    double d = 0;
    if (!detail::SetNumber(d, v, r, Name())) return false;
    out = static_cast<N>(d);
    return true;
  }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* Name() { return "enum"; }
  static bool Set(E& out, const Value& v, Resolver& r) {
    double d = 0;
    if (!detail::SetNumber(d, v, r, "enum")) return false;
    out = static_cast<E>(static_cast<std::underlying_type_t<E>>(d));
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static const char* Name() { return "string"; }
  static bool Set(std::string& out, const Value& v, Resolver& r) {
    bool ok = false;
    out = v.AsString(&ok);
    if (!ok) r.Fail(v, "expected a text, found " + v.Describe());
    return ok;
  }
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
  static const char* Name() { return N == 2 ? "vec2" : N == 3 ? "vec3" : "vec4"; }
  static bool Set(glm::vec<N, float, glm::defaultp>& out, const Value& v, Resolver& r) {
    return detail::SetVector(&out[0], N, v, r);
  }
};

// A colour in content: "#rrggbb", "#rrggbbaa" or a list of 3 or 4 numbers from 0 to 1.
struct Color : glm::vec4 {
  using glm::vec4::vec4;
  Color() : glm::vec4(1) {}
  Color(const glm::vec4& v) : glm::vec4(v) {}
};
template <>
struct FieldTraits<Color> {
  static const char* Name() { return "colour"; }
  static bool Set(Color& out, const Value& v, Resolver& r) { return detail::SetColor(out, v, r); }
};

// A reference to an object of the scene, by name or path.
template <>
struct FieldTraits<Ref<Object>> {
  static const char* Name() { return "object"; }
  static bool Set(Ref<Object>& out, const Value& v, Resolver& r);
};
template <>
struct FieldTraits<Object*> {
  static const char* Name() { return "object"; }
  static bool Set(Object*& out, const Value& v, Resolver& r);
};

// Raw content, for components that read a structure of their own (an animator's states).
template <>
struct FieldTraits<Value> {
  static const char* Name() { return "any"; }
  static bool Set(Value& out, const Value& v, Resolver&) {
    out = v;
    return true;
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string Name() { return std::string("list of ") + FieldTraits<T>::Name(); }
  static bool Set(std::vector<T>& out, const Value& v, Resolver& r) {
    if (!v.IsList()) {
      r.Fail(v, "expected a list, found " + v.Describe());
      return false;
    }
    out.clear();
    bool ok = true;
    for (const Value& item : v.AsList()) {
      T t{};
      ok = FieldTraits<T>::Set(t, item, r) && ok;
      out.push_back(std::move(t));
    }
    return ok;
  }
};

}  // namespace sg
