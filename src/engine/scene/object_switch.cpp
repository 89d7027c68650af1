/*
 * Registers the target field and the Show, Hide, Toggle and KillSelf operations under the names by
 * which scene content binds to them.
 */
#include "engine/scene/object_switch.h"

#include "engine/scene/application.h"

namespace sg {

void ObjectSwitch::Describe(Schema<ObjectSwitch>& s) {
  s.Field("target", &ObjectSwitch::target);
  s.Operation("Show", &ObjectSwitch::Show);
  s.Operation("Hide", &ObjectSwitch::Hide);
  s.Operation("Toggle", &ObjectSwitch::Toggle);
}

void DestroyOnCall::Describe(Schema<DestroyOnCall>& s) {
  s.Operation("KillSelf", &DestroyOnCall::KillSelf);
}

void DestroyOnCall::KillSelf() { Destroy(&object()); }

}  // namespace sg
