// The way back from a bedroom close-up of the house: touched, it asks for the living room, as
// the bedroom's doors do.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class GoBackButton : public Component {
 public:
  static void Describe(Schema<GoBackButton>&) {}
  void OnMouseDown() override;
};

}  // namespace sg
