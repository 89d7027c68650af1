#include "levels/chapter3/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter3/dinner_and_redo.h"
#include "levels/chapter3/match_three_board.h"
#include "levels/chapter3/phone_call_opening.h"
#include "levels/chapter3/phone_move_in_circle.h"

namespace sg {

void RegisterChapter3Types(TypeRegistry& r) {
  (void)r;
  r.Add<DuiDuiPeng>("DuiDuiPeng");
  r.Add<DuiDuiPengBlock>("DuiDuiPengBlock");
  r.Add<PhoneMoveInCircle>("PhoneMoveInCircle");
  r.Add<LevelController_31>("LevelController_31");
  r.Add<LevelController_3_Ending>("LevelController_3_Ending");
  r.Add<LevelController_Redo>("LevelController_Redo");
  r.Add<LevelController_3_OrdinaryEnd>("LevelController_3_OrdinaryEnd");
}

}  // namespace sg
