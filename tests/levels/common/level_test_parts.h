// Small parts every chapter's level tests use: something tinted to watch fades on, and what the
// content check says of a component.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/tint.h"

namespace sg::test {

struct Paint : Component, Tintable {
  glm::vec4 colour{1};
  glm::vec4 tint() const override { return colour; }
  void SetTint(const glm::vec4& c) override { colour = c; }
};

// Records what the content check would report of a field; finds objects in the running scene.
struct Reports : NullResolver {
  std::vector<std::string> said;
  Object* FindObject(std::string_view path) override { return Application::Current().Find(path); }
  void Fail(const Value&, std::string message) override { said.push_back(std::move(message)); }
};

// Every check of the component's type, run on it as it stands.
inline std::vector<std::string> CheckSays(const Component& c) {
  Reports r;
  for (const auto& check : c.type().checks) check(c, Value(), r);
  return r.said;
}

}  // namespace sg::test
