/*
 * Adds chapter 3 component types to the registry it is given, each under a string spelled like its
 * class; the string is separate from the type, so renaming a class does not change the registered
 * name.
 */
#include "levels/chapter3/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter3/balcony_day.h"
#include "levels/chapter3/bedroom_day.h"
#include "levels/chapter3/bedroom_night.h"
#include "levels/chapter3/go_back_button.h"
#include "levels/chapter3/living_room_day.h"
#include "levels/chapter3/touch_binding.h"

namespace sg {

void RegisterChapter3Types(TypeRegistry& r) {
  r.Add<GoBackButton>("GoBackButton");
  r.Add<LevelController_3_LivingRoom>("LevelController_3_LivingRoom");
  r.Add<LevelController_3_BedRoom>("LevelController_3_BedRoom");
  r.Add<LevelController_3_BedRoomNight>("LevelController_3_BedRoomNight");
  r.Add<LevelController_3_Balcony>("LevelController_3_Balcony");
  r.Add<TouchBinding>("TouchBinding");
}

}  // namespace sg
