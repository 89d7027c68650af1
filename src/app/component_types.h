#pragma once

namespace sg {
// Every component type a scene may name. Called once, before the first scene loads.
void RegisterComponentTypes();
}  // namespace sg
