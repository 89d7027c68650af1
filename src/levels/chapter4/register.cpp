#include "levels/chapter4/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter4/entry_screen.h"
#include "levels/chapter4/homework_quiz.h"

namespace sg {

void RegisterChapter4Types(TypeRegistry& r) {
  r.Add<LevelCtrl4_First>("LevelCtrl4_First");
  r.Add<LevelCtrl4_3>("LevelCtrl4_3");
}

}  // namespace sg
