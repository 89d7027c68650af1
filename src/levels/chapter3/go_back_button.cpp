/*
 * Raises "ToLivingRoom" on a touch; acting on it is left to listeners.
 */
#include "levels/chapter3/go_back_button.h"

#include "core/event_hub.h"

namespace sg {

void GoBackButton::OnMouseDown() { MyEventManager::TriggerEvent("ToLivingRoom"); }

}  // namespace sg
