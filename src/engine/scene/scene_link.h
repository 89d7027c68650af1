// Loads a scene when used: what a button in content binds to when all it does is go somewhere.
//   SceneLink: {scene: Language}
//   UIButton: {onClick: [$self, Go]}
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace sg {

class SceneLink : public Component {
 public:
  static void Describe(Schema<SceneLink>& s);
  SceneName scene;
  void Go();
  void GoTo(SceneName name);
};

}  // namespace sg
