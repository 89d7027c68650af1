/*
 * Adds the drawing components to the type registry, pairing each class with a name. Scenes refer
 * to those names, so changing one breaks scenes that still use the old.
 */
#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/lit_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace sg {
void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Add<Camera>("Camera");
  registry.Add<Sprite>("Sprite");
  registry.Add<SpriteMask>("SpriteMask");
  registry.Add<LitMesh>("LitMesh");
  registry.Add<DirectionalLight>("DirectionalLight");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<MeshRenderer>("MeshRenderer");
}
}  // namespace sg
