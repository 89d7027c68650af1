#include "levels/chapter3/register.h"

#include "engine/scene/type_info.h"

namespace sg {

void RegisterChapter3Types(TypeRegistry& r) {
  (void)r;
}

}  // namespace sg
