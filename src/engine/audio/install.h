#pragma once

namespace sg {
class Application;
// Advances sound positions and feeds the device each frame. `silent` plays without a device.
void InstallAudio(Application& app, bool silent);
}  // namespace sg
