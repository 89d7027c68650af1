// A thing of a room whose touch the scene binds to an operation of its own choosing, rather than
// raising the event of the thing's name: the night bedroom's wedding photo and trash box answer
// through the operations the room offers for them, which its main routine does not listen for.
//   TouchBinding: {onTouch: [Level, OnWeddingPictureEvent]}
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace sg {

class TouchBinding : public Component {
 public:
  static void Describe(Schema<TouchBinding>& s);
  UIEvent onTouch;
  void OnMouseDown() override;
};

}  // namespace sg
