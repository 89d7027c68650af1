#pragma once

namespace sg {
class Application;
// Steps tweens and animators in the application's animation phase; a new application starts
// with none running.
void InstallAnimation(Application& app);
}  // namespace sg
