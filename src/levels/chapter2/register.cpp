#include "levels/chapter2/register.h"

#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_01_first_flat.h"
#include "levels/chapter2/level2_01_girl_tap.h"
#include "levels/chapter2/level2_01_sofa_drag.h"
#include "levels/chapter2/level2_02_street_days.h"
#include "levels/chapter2/level2_02_street_parts.h"
#include "levels/chapter2/level2_03_note.h"
#include "levels/chapter2/level2_03_overtime.h"
#include "levels/chapter2/level2_09_clock.h"
#include "levels/chapter2/level2_09_two_clocks.h"

namespace sg {

void RegisterChapter2Types(TypeRegistry& r) {
  r.Add<LevelController_21>("LevelController_21");
  r.Add<DropItemController_21>("DropItemController_21");
  r.Add<GirlController_21>("GirlController_21");
  r.Add<ItemClickTrigger_26>("ItemClickTrigger_26");
  r.Add<ItemClickTrigger_29>("ItemClickTrigger_29");
  r.Add<LevelController_22>("LevelController_22");
  r.Add<Person22>("Person22");
  r.Add<HeartLevel22>("HeartLevel22");
  r.Add<HidenItemController>("HidenItemController");
  r.Add<PigAnimeController22>("PigAnimeController22");
  r.Add<LevelController_23>("LevelController_23");
  r.Add<MelodyController_23>("MelodyController_23");
  r.Add<LevelController_29>("LevelController_29");
  r.Add<ClockController_29>("ClockController_29");
}

}  // namespace sg
