#include "levels/chapter3/register.h"

#include "engine/scene/type_info.h"
#include "levels/chapter3/gift_box_bolts.h"
#include "levels/chapter3/gift_box_lock.h"
#include "levels/chapter3/item_grants.h"
#include "levels/chapter3/line_drawing.h"

namespace sg {

void RegisterChapter3Types(TypeRegistry& r) {
  r.Add<DialController>("DialController");
  r.Add<DialMainController>("DialMainController");
  r.Add<CoverStick>("CoverStick");
  r.Add<CoverStickControll>("CoverStickControll");
  r.Add<MyDrawLine>("MyDrawLine");
  r.Add<Chapter3TestScript>("Chapter3TestScript");
}

}  // namespace sg
