#include "levels/chapter1/register.h"

#include "levels/chapter1/level01_studio.h"
#include "levels/chapter1/level02_likes.h"
#include "levels/chapter1/level02_phone_chat.h"
#include "levels/chapter1/level08_drag_to_her.h"
#include "levels/chapter1/level08_listening.h"

namespace sg {

void RegisterChapter1Types(TypeRegistry& r) {
  r.Add<LevelController_1>("LevelController_1");
  r.Add<LevelController_2>("LevelController_2");
  r.Add<LikeButton>("LikeButton");
  r.Add<CheckAllLike>("CheckAllLike");
  r.Add<ClickTrigger>("ClickTrigger");
  r.Add<LevelController_8>("LevelController_8");
  r.Add<DropItemController>("DropItemController");
}

}  // namespace sg
