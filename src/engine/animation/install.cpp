/*
 * Drops leftover tweens, then hooks the animation phase so that tweens step before animators; app
 * is captured by reference.
 */
#include "engine/animation/install.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/application.h"

namespace sg {
void InstallAnimation(Application& app) {
  ClearTweens();
  app.AddHook(Phase::Animate, [&app] {
    StepTweens();
    Animator::StepAll(app.clock().deltaTime);
  });
}
}  // namespace sg
