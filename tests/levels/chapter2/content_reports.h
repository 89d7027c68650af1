// What the content check of a chapter 2 component says, for tests that feed it bad scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"

namespace sg::test {

struct Reports : NullResolver {
  std::vector<std::string> said;
  void Fail(const Value&, std::string message) override { said.push_back(std::move(message)); }
};

// Every check of the component's type, run on it as it stands.
inline std::vector<std::string> CheckSays(const Component& c) {
  Reports r;
  for (const auto& check : c.type().checks) check(c, Value(), r);
  return r.said;
}

}  // namespace sg::test
