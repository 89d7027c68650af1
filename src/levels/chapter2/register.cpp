#include "levels/chapter2/register.h"

#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_01_first_flat.h"
#include "levels/chapter2/level2_01_girl_tap.h"
#include "levels/chapter2/level2_01_sofa_drag.h"
#include "levels/chapter2/level2_04_box_parts.h"
#include "levels/chapter2/level2_04_music_box.h"
#include "levels/chapter2/level2_04_repair.h"
#include "levels/chapter2/level2_06_four_rooms.h"

namespace sg {

void RegisterChapter2Types(TypeRegistry& r) {
  r.Add<LevelController_21>("LevelController_21");
  r.Add<DropItemController_21>("DropItemController_21");
  r.Add<GirlController_21>("GirlController_21");
  r.Add<ItemClickTrigger_26>("ItemClickTrigger_26");
  r.Add<ItemClickTrigger_29>("ItemClickTrigger_29");
  r.Add<LevelController_24>("LevelController_24");
  r.Add<JiePaiQiController>("JiePaiQiController");
  r.Add<RotateByMouse>("RotateByMouse");
  r.Add<MusicBoxPart>("ItemClickTrigger");
  r.Add<MakeItemClickLarger>("MakeItemClickLarger");
  r.Add<LevelController_26>("LevelController_26");
}

}  // namespace sg
