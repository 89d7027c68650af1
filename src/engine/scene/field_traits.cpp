/*
 * Converts content values into numbers, vectors, colours and object references for the FieldTraits
 * specialisations. Each helper reports a bad value through the resolver at the point where it is
 * found and returns false or null, so callers pass the failure on without reporting it again.
 */
#include "engine/scene/field_traits.h"

#include <cstdlib>

#include "engine/scene/object.h"

namespace sg::detail {

bool SetNumber(double& out, const Value& v, Resolver& r, const char* type) {
  bool ok = false;
  out = v.AsDouble(&ok);
  if (!ok) r.Fail(v, std::string("expected a number (") + type + "), found " + v.Describe());
  return ok;
}

bool SetVector(float* out, int n, const Value& v, Resolver& r) {
  static const char* kAxes[] = {"x", "y", "z", "w"};
  if (v.IsList()) {
    const auto& list = v.AsList();
    // A shorter list is accepted and leaves the remaining components as they were: [1, 2] into a
    // vec3 keeps its z.
    if (int(list.size()) > n || list.size() < 2) {
      r.Fail(v, "expected " + std::to_string(n) + " numbers, found " + v.Describe());
      return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      double d = 0;
      if (!SetNumber(d, list[i], r, "vector")) return false;
      out[i] = float(d);
    }
    return true;
  }
  if (v.IsMap()) {
    // Axes that are not named keep their current value, so {y: 3} changes only y.
    for (int i = 0; i < n; ++i)
      if (v.Has(kAxes[i])) {
        double d = 0;
        if (!SetNumber(d, v[kAxes[i]], r, "vector")) return false;
        out[i] = float(d);
      }
    return true;
  }
  r.Fail(v, "expected a vector, found " + v.Describe());
  return false;
}

bool SetColor(glm::vec4& out, const Value& v, Resolver& r) {
  if (v.IsString()) {
    std::string s = v.AsString();
    if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
      char* end = nullptr;
      unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
      if (*end == '\0') {
        // Six digits get an opaque alpha appended: #e0786a becomes 0xe0786aff, whose top byte 0xe0
        // gives red 224 / 255, about 0.88.
        if (s.size() == 7) bits = (bits << 8) | 0xff;
        out = glm::vec4((bits >> 24) & 0xff, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff) /
              255.f;
        return true;
      }
    }
    r.Fail(v, "expected a colour like #e0786a, found " + v.Describe());
    return false;
  }
  // Set before the list is read, so that three numbers give an opaque colour and a fourth
  // overrides it.
  out.a = 1;
  return SetVector(&out[0], 4, v, r);
}

Object* ResolveObject(const Value& v, Resolver& r) {
  bool ok = false;
  std::string path = v.AsString(&ok);
  if (!ok || path.empty()) {
    r.Fail(v, "expected the name of an object, found " + v.Describe());
    return nullptr;
  }
  Object* o = r.FindObject(path);
  if (!o) r.Fail(v, "no object named \"" + path + "\"");
  return o;
}

}  // namespace sg::detail

namespace sg {
bool FieldTraits<Ref<Object>>::Set(Ref<Object>& out, const Value& v, Resolver& r) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  Object* o = detail::ResolveObject(v, r);
  out = Ref<Object>(o);
  return o != nullptr;
}

bool FieldTraits<Object*>::Set(Object*& out, const Value& v, Resolver& r) {
  out = v.IsNull() ? nullptr : detail::ResolveObject(v, r);
  // A null pointer alone is ambiguous: it is a success when the content says null, a failure when
  // the name was not found.
  return v.IsNull() || out;
}
}  // namespace sg
