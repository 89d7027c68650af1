#include "levels/chapter2/register.h"

#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_01_first_flat.h"
#include "levels/chapter2/level2_01_girl_tap.h"
#include "levels/chapter2/level2_01_sofa_drag.h"
#include "levels/chapter2/level2_05_piano_duet.h"
#include "levels/chapter2/level2_07_car_ride.h"
#include "levels/chapter2/level2_07_scenery.h"
#include "levels/chapter2/level2_07_thoughts.h"
#include "levels/chapter2/level2_08_ferris_wheel.h"

namespace sg {

void RegisterChapter2Types(TypeRegistry& r) {
  r.Add<LevelController_21>("LevelController_21");
  r.Add<DropItemController_21>("DropItemController_21");
  r.Add<GirlController_21>("GirlController_21");
  r.Add<ItemClickTrigger_26>("ItemClickTrigger_26");
  r.Add<ItemClickTrigger_29>("ItemClickTrigger_29");
  r.Add<LevelController_25>("LevelController_25");
  r.Add<LevelController_27>("LevelController_27");
  r.Add<Thought27>("Thought27");
  r.Add<PointEffector27>("PointEffector27");
  r.Add<BGScroller>("BGScroller");
  r.Add<MyWheelAnimation>("MyWheelAnimation");
  r.Add<LevelController_28>("LevelController_28");
}

}  // namespace sg
