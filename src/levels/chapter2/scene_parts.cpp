/*
 * Raises an event on touch and moves single objects. LockPosition and MelodyControl read world
 * positions once, in Start, and later write only from those copies, so moving a parent or child
 * afterwards changes neither target. The glide runs in Update, the lock in LateUpdate.
 */
#include "levels/chapter2/scene_parts.h"

#include "core/event_hub.h"
#include "engine/scene/application.h"
#include "engine/ui/ui_rect.h"
#include "levels/common/clickable_item.h"

namespace sg {

void ClickTriggerByName::OnMouseDown() {
  if (clickable::FirstTouchOnScene()) MyEventManager::TriggerEvent(object().name());
}

void LockPosition::Start() {
  t = Ref<UIRect>(object().Get<UIRect>());
  originalpos = transform().position();
}

// After the layouts of the frame, so that the element is where it started when it is drawn.
void LockPosition::LateUpdate() {
  if (t) transform().SetPosition(originalpos);
}

void MelodyControl::Describe(Schema<MelodyControl>& s) { s.Field("speed", &MelodyControl::speed); }

void MelodyControl::Start() {
  originalPos = transform().position();
  Object* first = object().child(0);
  // Without a child the goal equals the start, so the object stays put.
  switchpos = first ? first->transform().position() : originalPos;
}

void MelodyControl::Update() {
  float step = speed * float(app().clock().deltaTime);
  glm::vec3 next = clickable::MoveTowards(transform().position(), switchpos, step);
  transform().SetPosition(next == switchpos ? originalPos : next);
}

}  // namespace sg
