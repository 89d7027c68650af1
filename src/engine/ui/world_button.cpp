/*
 * Exposes the button's event to content under the name onClick.
 */
#include "engine/ui/world_button.h"

namespace sg {

void WorldButton::Describe(Schema<WorldButton>& s) { s.Field("onClick", &WorldButton::onClick); }

}  // namespace sg
