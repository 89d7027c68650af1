#include "levels/chapter4/register.h"

#include "engine/scene/type_info.h"

namespace sg {

void RegisterChapter4Types(TypeRegistry& r) {
  (void)r;  // the chapter's levels add their types here
}

}  // namespace sg
