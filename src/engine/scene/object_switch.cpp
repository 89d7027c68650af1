#include "engine/scene/object_switch.h"

namespace sg {

void ObjectSwitch::Describe(Schema<ObjectSwitch>& s) {
  s.Field("target", &ObjectSwitch::target);
  s.Operation("Show", &ObjectSwitch::Show);
  s.Operation("Hide", &ObjectSwitch::Hide);
  s.Operation("Toggle", &ObjectSwitch::Toggle);
}

}  // namespace sg
