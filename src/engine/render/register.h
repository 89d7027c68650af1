// The component types of drawing, by the names scenes use.
#pragma once

namespace sg {
class TypeRegistry;
void RegisterRenderTypes(TypeRegistry& registry);  // Camera, Sprite
}  // namespace sg
