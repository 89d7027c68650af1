/*
 * Adds the chapter's component classes to a type registry, each under a string equal to its class
 * name. It keeps no state of its own; the one function only fills the registry it is given.
 */
#include "levels/chapter1/register.h"

#include "levels/chapter1/level01_studio.h"
#include "levels/chapter1/level02_likes.h"
#include "levels/chapter1/level02_phone_chat.h"
#include "levels/chapter1/level03_cups.h"
#include "levels/chapter1/level03_restaurant_hunt.h"
#include "levels/chapter1/level03_stores.h"
#include "levels/chapter1/level04_cinema.h"
#include "levels/chapter1/level05_holding_hands.h"
#include "levels/chapter1/level06_common_interests.h"
#include "levels/chapter1/level06_common_point.h"
#include "levels/chapter1/level07_argument.h"
#include "levels/chapter1/level07_talk_bubble.h"
#include "levels/chapter1/level08_drag_to_her.h"
#include "levels/chapter1/level08_listening.h"
#include "levels/chapter1/level09_broken_pieces.h"
#include "levels/chapter1/level10_letter.h"

namespace sg {

// A new component of this chapter needs its header included above and a line here. The name is a
// plain string that the compiler does not compare with the type, so renaming a class leaves the
// string as it was.
void RegisterChapter1Types(TypeRegistry& r) {
  r.Add<LevelController_1>("LevelController_1");
  r.Add<LevelController_2>("LevelController_2");
  r.Add<LikeButton>("LikeButton");
  r.Add<CheckAllLike>("CheckAllLike");
  r.Add<ClickTrigger>("ClickTrigger");
  // The entries do not follow level order, so look for a class by name.
  r.Add<LevelController_8>("LevelController_8");
  r.Add<DropItemController>("DropItemController");
  r.Add<LevelController_6>("LevelController_6");
  r.Add<CommonPointController>("CommonPointController");
  r.Add<LevelController_7>("LevelController_7");
  r.Add<TalkBubbleController>("TalkBubbleController");
  r.Add<LevelController_10>("LevelController_10");
  r.Add<LevelController_3>("LevelController_3");
  r.Add<StoreController>("StoreController");
  r.Add<FolderController>("FolderController");
  r.Add<MagicCapController>("MagicCapController");
  r.Add<MagicCapAnimeController>("MagicCapAnimeController");
  r.Add<KillSelfHandle>("KillSelfHandle");
  r.Add<LevelController_4>("LevelController_4");
  r.Add<LevelController_5>("LevelController_5");
  r.Add<LevelController_9>("LevelController_9");
  // Registered apart from LevelController_9 because it is a component in its own right, sitting on
  // the pieces.
  r.Add<ItemBeClicked>("ItemBeClicked");
}

}  // namespace sg
