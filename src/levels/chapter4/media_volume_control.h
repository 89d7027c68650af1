// The phone's media volume as a level reads and sets it: a fraction from 0 to 1, read afresh on
// every read, so a press of the volume keys between two reads shows at the second. On this game
// the device's media volume is the engine's own (the desktop's + and - keys move it).
#pragma once

namespace sg {

class MediaVolumeController {
 public:
  float Volume() const;
  // Changes the media volume, as the keys would: the volume overlay shows the new value.
  void SetVolume(float volume);
};

}  // namespace sg
