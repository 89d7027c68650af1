#include "levels/chapter3/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter3/credits_song.h"
#include "levels/chapter3/true_dinner.h"

namespace sg {

void RegisterChapter3Types(TypeRegistry& r) {
  r.Add<LevelController_3_TrueEnding>("LevelController_3_TrueEnding");
  r.Add<LevelController_3_ED>("LevelController_3_ED");
}

}  // namespace sg
