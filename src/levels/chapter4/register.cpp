#include "levels/chapter4/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter4/entry_screen.h"
#include "levels/chapter4/hospital_call.h"

namespace sg {

void RegisterChapter4Types(TypeRegistry& r) {
  r.Add<LevelCtrl4_First>("LevelCtrl4_First");
  r.Add<LevelCtrl4_6>("LevelCtrl4_6");
}

}  // namespace sg
