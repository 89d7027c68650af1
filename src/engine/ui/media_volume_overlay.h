// The volume overlay: fifteen small bars at the top left, shown for a moment after the media
// volume changes. It also turns the desktop's + and - keys into volume steps.
#pragma once

#include "engine/render/drawable.h"

namespace sg {

class MediaVolumeOverlay : public Drawable {
 public:
  static void Describe(Schema<MediaVolumeOverlay>&) {}
  void Update() override;
  DrawSpace space() const override { return DrawSpace::Screen; }
  int drawOrder() const override { return 31500; }
  bool visible() const override;
  void Draw(Painter& painter) override;
};

// Puts the overlay on a persistent object of the running application.
void InstallMediaVolumeOverlay();

}  // namespace sg
