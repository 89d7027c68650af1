// The list of component types a scene may name, in one place, so that a new type is one line.
#include "app/component_types.h"

#include "core/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/ui/register.h"
#include "shell/startup/first_launch.h"

namespace sg {

void RegisterComponentTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = TypeRegistry::Get();
  // Engine
  r.Add<Animator>("Animator");
  r.Add<AudioSource>("AudioSource");
  RegisterUITypes(r);
  // Game core and shell
  r.Add<GameController>("GameController");
  r.Add<IosPermissonController>("IosPermissonController");
  r.Add<IntroController>("IntroController");
  r.Add<FirstSceneController>("FirstSceneController");
}

}  // namespace sg
