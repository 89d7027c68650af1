#include "levels/chapter3/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter3/balcony_day.h"
#include "levels/chapter3/balcony_night.h"
#include "levels/chapter3/bedroom_day.h"
#include "levels/chapter3/bedroom_night.h"
#include "levels/chapter3/credits_song.h"
#include "levels/chapter3/dinner_and_redo.h"
#include "levels/chapter3/gift_box_bolts.h"
#include "levels/chapter3/gift_box_lock.h"
#include "levels/chapter3/go_back_button.h"
#include "levels/chapter3/item_grants.h"
#include "levels/chapter3/line_drawing.h"
#include "levels/chapter3/living_room_day.h"
#include "levels/chapter3/living_room_night.h"
#include "levels/chapter3/match_three_board.h"
#include "levels/chapter3/phone_call_opening.h"
#include "levels/chapter3/phone_move_in_circle.h"
#include "levels/chapter3/touch_binding.h"
#include "levels/chapter3/true_dinner.h"

namespace sg {

void RegisterChapter3Types(TypeRegistry& r) {
  r.Add<GoBackButton>("GoBackButton");
  r.Add<LevelController_3_LivingRoom>("LevelController_3_LivingRoom");
  r.Add<LevelController_3_LivingRoomNight>("LevelController_3_LivingRoomNight");
  r.Add<DialController>("DialController");
  r.Add<DialMainController>("DialMainController");
  r.Add<CoverStick>("CoverStick");
  r.Add<CoverStickControll>("CoverStickControll");
  r.Add<MyDrawLine>("MyDrawLine");
  r.Add<Chapter3TestScript>("Chapter3TestScript");
  r.Add<LevelController_3_BedRoom>("LevelController_3_BedRoom");
  r.Add<LevelController_3_BedRoomNight>("LevelController_3_BedRoomNight");
  r.Add<LevelController_3_Balcony>("LevelController_3_Balcony");
  r.Add<LevelController_3_BalconyNight>("LevelController_3_BalconyNight");
  r.Add<TouchBinding>("TouchBinding");
  r.Add<DuiDuiPeng>("DuiDuiPeng");
  r.Add<DuiDuiPengBlock>("DuiDuiPengBlock");
  r.Add<PhoneMoveInCircle>("PhoneMoveInCircle");
  r.Add<LevelController_31>("LevelController_31");
  r.Add<LevelController_3_Ending>("LevelController_3_Ending");
  r.Add<LevelController_Redo>("LevelController_Redo");
  r.Add<LevelController_3_OrdinaryEnd>("LevelController_3_OrdinaryEnd");
  r.Add<LevelController_3_TrueEnding>("LevelController_3_TrueEnding");
  r.Add<LevelController_3_ED>("LevelController_3_ED");
}

}  // namespace sg
