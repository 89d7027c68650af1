// The component types of the interface, by the names scenes use.
#pragma once

namespace sg {
class TypeRegistry;
void RegisterUITypes(TypeRegistry& registry);
}  // namespace sg
