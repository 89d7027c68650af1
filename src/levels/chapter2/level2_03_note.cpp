/*
 * Takes a note from its tap to its endless circling. The level makes the note, sets levelcontroll
 * and flies it in; StartClick on arrival opens it to taps. A tap then leads through StartPatrol to
 * the path's first point and on into the loop of Patrolcallback.
 */
#include "levels/chapter2/level2_03_note.h"

#include "core/event_hub.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "levels/chapter2/level2_03_overtime.h"

namespace sg {

using M23 = MelodyController_23;

void MelodyController_23::Describe(Schema<MelodyController_23>& s) {
  s.Field("melodyspeed", &M23::melodyspeed);
  s.Operation("StartClick", &M23::StartClick);
  s.Operation("StopMask", &M23::StopMask);
  s.Operation("StartPatrol", &M23::StartPatrol);
  s.Operation("Patrolcallback", &M23::Patrolcallback);
  // A note flies by its speed: none would leave it hanging where it was made, untappable.
  s.Check([](const M23& m, const Value& at, Resolver& r) {
    if (m.melodyspeed <= 0) r.Fail(at, "melodyspeed must be above 0: the note would never arrive");
  });
}

void MelodyController_23::StopMask() {
  if (auto* sprite = object().GetInChildren<Sprite>(true)) sprite->maskInteraction = Masking::None;
}

void MelodyController_23::StartPatrol() {
  StopTweens(object());
  if (!levelcontroll || levelcontroll->Getpath().empty()) return;  // nowhere to circle
  // This straight leg brings the note from its resting place onto the path, so the loop starts
  // without a jump.
  MoveTo(object(), levelcontroll->Getpath().front(),
         {.speed = melodyspeed, .ease = Ease::Linear, .then = [this] { Patrolcallback(); }});
}

void MelodyController_23::Patrolcallback() {
  if (!levelcontroll || levelcontroll->Getpath().empty()) return;
  MoveAlong(object(), levelcontroll->Getpath(),
            {.speed = melodyspeed, .ease = Ease::Linear, .loop = LoopType::Loop});
}

void MelodyController_23::OnMouseDown() {
  // A second tap would send the note back to the path's start and raise the event again.
  if (!IsCanClick || IsClicked) return;
  IsClicked = true;
  StopMask();
  StartPatrol();
  MyEventManager::TriggerEvent("MelodyClicked");
}

}  // namespace sg
