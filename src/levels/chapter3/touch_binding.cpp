#include "levels/chapter3/touch_binding.h"

#include "levels/common/clickable_item.h"

namespace sg {

void TouchBinding::Describe(Schema<TouchBinding>& s) {
  s.Field("onTouch", &TouchBinding::onTouch);
  s.Check([](const TouchBinding& c, const Value& at, Resolver& r) {
    if (c.onTouch.calls.empty()) r.Fail(at, "onTouch calls nothing: the thing would not answer");
  });
}

// As with the room's other things, a touch that lands on the item bar or an open panel is theirs.
void TouchBinding::OnMouseDown() {
  if (clickable::FirstTouchOnScene()) onTouch.Invoke(object());
}

}  // namespace sg
