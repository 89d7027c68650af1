#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace sg {
void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Add<Camera>("Camera");
  registry.Add<Sprite>("Sprite");
}
}  // namespace sg
