#include "levels/chapter1/register.h"

#include "levels/chapter1/level01_studio.h"
#include "levels/chapter1/level03_cups.h"
#include "levels/chapter1/level03_restaurant_hunt.h"
#include "levels/chapter1/level03_stores.h"

namespace sg {

void RegisterChapter1Types(TypeRegistry& r) {
  r.Add<LevelController_1>("LevelController_1");
  r.Add<LevelController_3>("LevelController_3");
  r.Add<StoreController>("StoreController");
  r.Add<FolderController>("FolderController");
  r.Add<MagicCapController>("MagicCapController");
  r.Add<MagicCapAnimeController>("MagicCapAnimeController");
  r.Add<KillSelfHandle>("KillSelfHandle");
}

}  // namespace sg
