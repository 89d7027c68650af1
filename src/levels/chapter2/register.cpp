/*
 * Ties the chapter's component types to text names in the registry it is handed. It keeps no state
 * of its own, and the one function is a flat run of Add calls. In all but one of them the text
 * repeats the C++ class name.
 */
#include "levels/chapter2/register.h"

#include "levels/chapter2/endings.h"
#include "levels/chapter2/item_click_trigger.h"
#include "levels/chapter2/level2_01_first_flat.h"
#include "levels/chapter2/level2_01_girl_tap.h"
#include "levels/chapter2/level2_01_sofa_drag.h"
#include "levels/chapter2/level2_02_street_days.h"
#include "levels/chapter2/level2_02_street_parts.h"
#include "levels/chapter2/level2_03_note.h"
#include "levels/chapter2/level2_03_overtime.h"
#include "levels/chapter2/level2_04_box_parts.h"
#include "levels/chapter2/level2_04_music_box.h"
#include "levels/chapter2/level2_04_repair.h"
#include "levels/chapter2/level2_05_piano_duet.h"
#include "levels/chapter2/level2_06_four_rooms.h"
#include "levels/chapter2/level2_07_car_ride.h"
#include "levels/chapter2/level2_07_scenery.h"
#include "levels/chapter2/level2_07_thoughts.h"
#include "levels/chapter2/level2_08_ferris_wheel.h"
#include "levels/chapter2/level2_09_clock.h"
#include "levels/chapter2/level2_09_two_clocks.h"
#include "levels/chapter2/level2_10_resisting_parts.h"
#include "levels/chapter2/level2_10_sides.h"
#include "levels/chapter2/level2_10_split_flat.h"
#include "levels/chapter2/scene_parts.h"

namespace sg {

// The text is separate from the type: renaming a class in C++ leaves its string as it was, and
// whatever looks a type up by name depends on the string. When a class is renamed, keep the old
// string unless those users change too.
void RegisterChapter2Types(TypeRegistry& r) {
  r.Add<LevelController_21>("LevelController_21");
  r.Add<DropItemController_21>("DropItemController_21");
  r.Add<GirlController_21>("GirlController_21");
  r.Add<ItemClickTrigger_26>("ItemClickTrigger_26");
  r.Add<ItemClickTrigger_29>("ItemClickTrigger_29");
  r.Add<ClickTriggerByName>("ClickTriggerByName");
  r.Add<LockPosition>("LockPosition");
  r.Add<MelodyControl>("MelodyControl");
  r.Add<MyMenu>("MyMenu");
  r.Add<EndingController_21>("EndingController_21");
  r.Add<EndingController_22>("EndingController_22");
  r.Add<EndingController_23>("EndingController_23");
  // The seven types of level 2-10 start here: its controller, the line and the things it divides,
  // then the pieces of the break-up.
  r.Add<LevelController_210>("LevelController_210");
  r.Add<MiddleLine_210>("MiddleLine_210");
  r.Add<ItemClickTrigger_210>("ItemClickTrigger_210");
  // This type has no fields to declare, yet it carries an empty Describe like its neighbours in
  // level 2-10, which declare theirs there.
  r.Add<DetectTouchOnButton>("DetectTouchOnButton");
  r.Add<FakeMenu>("FakeMenu");
  r.Add<HeartDraw210>("HeartDraw210");
  r.Add<CameraShake>("CameraShake");
  r.Add<LevelController_25>("LevelController_25");
  r.Add<LevelController_27>("LevelController_27");
  r.Add<Thought27>("Thought27");
  r.Add<PointEffector27>("PointEffector27");
  r.Add<BGScroller>("BGScroller");
  r.Add<MyWheelAnimation>("MyWheelAnimation");
  r.Add<LevelController_28>("LevelController_28");
  r.Add<LevelController_24>("LevelController_24");
  r.Add<JiePaiQiController>("JiePaiQiController");
  r.Add<RotateByMouse>("RotateByMouse");
  // The one entry whose text differs from its class: "ItemClickTrigger" stands for MusicBoxPart
  // here, not for the C++ class ItemClickTrigger that ItemClickTrigger_210 derives from. Changing
  // the text to match the class would change what the name finds.
  r.Add<MusicBoxPart>("ItemClickTrigger");
  r.Add<MakeItemClickLarger>("MakeItemClickLarger");
  r.Add<LevelController_26>("LevelController_26");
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
