#include "levels/chapter1/register.h"

#include "levels/chapter1/level01_studio.h"
#include "levels/chapter1/level04_cinema.h"
#include "levels/chapter1/level05_holding_hands.h"
#include "levels/chapter1/level09_broken_pieces.h"

namespace sg {

void RegisterChapter1Types(TypeRegistry& r) {
  r.Add<LevelController_1>("LevelController_1");
  r.Add<LevelController_4>("LevelController_4");
  r.Add<LevelController_5>("LevelController_5");
  r.Add<LevelController_9>("LevelController_9");
  r.Add<ItemBeClicked>("ItemBeClicked");
}

}  // namespace sg
