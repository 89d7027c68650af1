// A figure of chapter 2 shows its pose as one of several drawings stacked in one place. Changing
// pose holds the current drawing alone for `changetime` seconds, then cross-fades to the new one
// over a second. Both figures of level 2-1 turn this way, over their own lists of drawings.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace sg {

inline void SetSpriteAlpha(const Ref<Object>& o, float a) {
  if (o) SetColor(*o, {1, 1, 1, a});
}

// `Figure` has `state`, `heading` (the pose the latest change goes to; `state` when none runs),
// `GetStateObj(State)` and the list of its drawings. A change asked for while another is still
// fading starts from the pose that one goes to, so that turning to him and back again two
// seconds later cannot lose the turn back to the first one finishing a frame late.
template <class Figure, class State>
Routine FadeToPose(Figure& figure, const std::vector<Ref<Object>>& sprites, State newstate,
                   float changetime) {
  if (figure.heading == newstate) co_return;
  const double start = Application::Current().clock().time;
  Ref<Object> now = figure.GetStateObj(figure.heading), next = figure.GetStateObj(newstate);
  figure.heading = newstate;
  for (;;) {
    double t = Application::Current().clock().time;
    float f = std::clamp(float(t - start - changetime), 0.0f, 1.0f);
    bool done = f > 0.99f;
    float a = done ? 1.0f : f;
    for (const Ref<Object>& o : sprites) SetSpriteAlpha(o, o == next ? a : o == now ? 1 - a : 0);
    if (done) {
      figure.state = newstate;
      co_return;
    }
    co_await EndOfFrame();
  }
}

}  // namespace sg
