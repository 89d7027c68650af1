/*
 * Gives content two ways to ask the current application for a scene: by the stored field or by
 * argument.
 */
#include "engine/scene/scene_link.h"

#include "engine/scene/application.h"

namespace sg {

void SceneLink::Describe(Schema<SceneLink>& s) {
  s.Field("scene", &SceneLink::scene);
  s.Operation("Go", &SceneLink::Go);
  s.Operation("GoTo", &SceneLink::GoTo);
}

void SceneLink::Go() { Application::Current().LoadScene(scene.name); }
void SceneLink::GoTo(SceneName name) { Application::Current().LoadScene(name.name); }

}  // namespace sg
