/*
 * Adds chapter 4's component classes to the registry it is given, each under a string that matches
 * its C++ class name. The call keeps no state of its own.
 */
#include "levels/chapter4/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter4/block_castles.h"
#include "levels/chapter4/chapter4_menu.h"
#include "levels/chapter4/cinema_quiz.h"
#include "levels/chapter4/console_soup.h"
#include "levels/chapter4/entry_screen.h"
#include "levels/chapter4/homework_quiz.h"
#include "levels/chapter4/hospital_call.h"
#include "levels/chapter4/platformer/controller2d.h"
#include "levels/chapter4/platformer/platform_controller.h"
#include "levels/chapter4/platformer/platformer_game.h"
#include "levels/chapter4/platformer/simple_player.h"
#include "levels/chapter4/volume_lesson.h"

namespace sg {

// The name is a separate string, so renaming a class does not change the name it is registered
// under. Shared bases are not added themselves: RaycastController is absent, while Controller2D
// and PlatformController have entries. A new component needs its line here and its header among
// the includes above.
void RegisterChapter4Types(TypeRegistry& r) {
  r.Add<LevelCtrl4_First>("LevelCtrl4_First");
  r.Add<LevelCtrl4_6>("LevelCtrl4_6");
  r.Add<Controller2D>("Controller2D");
  r.Add<PlatformController>("PlatformController");
  r.Add<SimplePlayer>("SimplePlayer");
  r.Add<SimplePlayerInput>("SimplePlayerInput");
  r.Add<SimplePlayerTrigger>("SimplePlayerTrigger");
  r.Add<DeadPlayer>("DeadPlayer");
  r.Add<Level42_StarController>("Level42_StarController");
  r.Add<Level42_PlatformerController>("Level42_PlatformerController");
  r.Add<LevelCtrl4_3>("LevelCtrl4_3");
  r.Add<LevelCtrl4_Menu>("LevelCtrl4_Menu");
  r.Add<LevelCtrl4_5>("LevelCtrl4_5");
  r.Add<MovieHandle>("MovieHandle");
  r.Add<LevelCtrl4_4>("LevelCtrl4_4");
  r.Add<LevelCtrl4_2>("LevelCtrl4_2");
  r.Add<LevelCtrl4_1>("LevelCtrl4_1");
  r.Add<Level4_1_IndicationBox>("Level4_1_IndicationBox");
}

}  // namespace sg
