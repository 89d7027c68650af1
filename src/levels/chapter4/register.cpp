#include "levels/chapter4/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter4/entry_screen.h"

namespace sg {

void RegisterChapter4Types(TypeRegistry& r) { r.Add<LevelCtrl4_First>("LevelCtrl4_First"); }

}  // namespace sg
