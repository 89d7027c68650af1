#include "levels/chapter1/register.h"

#include "levels/chapter1/level01_studio.h"

namespace sg {

void RegisterChapter1Types(TypeRegistry& r) {
  r.Add<LevelController_1>("LevelController_1");
}

}  // namespace sg
