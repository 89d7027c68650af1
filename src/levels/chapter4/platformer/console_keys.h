// The console's buttons on a keyboard: the arrows (or a and d) for the pad, space, z, x or w
// for the A button and p or escape for pause. They say what the console frame says: "OnPause"
// and "OnButton" through the event hub, the pad and the A button into the cat's relay.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class SimplePlayerInput;

class ConsoleKeys : public Component {
 public:
  Ref<SimplePlayerInput> input;  // the cat's relay
  static void Describe(Schema<ConsoleKeys>& s);
  void Update() override;
};

}  // namespace sg
