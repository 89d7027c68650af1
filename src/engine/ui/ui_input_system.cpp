/*
 * Finds the graphic under the pointer and turns each frame of pointer state into handler calls.
 * UIRaycastAll walks canvases from the top down; from the hit, Handle searches upwards for a press
 * handler and a scroll handler and keeps them until Release or until a scroll takes the press
 * over. They are held as Refs between frames, and Handler() gives null for one that is doomed or
 * disabled by then.
 */
#include "engine/ui/ui_input_system.h"

#include "engine/input/pointer.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"

namespace sg {
namespace {

void HitTree(Object& o, const UIPlacement& at, glm::vec2 p, std::vector<UIGraphic*>& out) {
  if (auto* g = o.Get<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
  // A clipper hides its children from points outside its rectangle. Without one they are tested
  // even there, since a child may stick out of its parent.
  if (!ClipsChildren(o) || at.rect.Contains(p)) {
    auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Object& child = **it;
      // A nested canvas is left to UIRaycastAll, which walks canvases one by one.
      if (!child.activeSelf() || child.Get<Canvas>()) continue;
      const UIRect* r = child.Get<UIRect>();
      HitTree(child, PlaceUnder(at, r ? r->layout() : RectLayout{}, child.transform().localScale()),
              p, out);
    }
  }
  // The object's own graphics come after its children, being drawn beneath them.
  auto graphics = o.GetAll<UIGraphic>();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if ((*it)->enabled() && (*it)->raycastTarget && at.rect.Contains(p)) out.push_back(*it);
}

UIPointerHandler* AsHandler(Component* c) {
  return c && !c->doomed() && c->isActiveAndEnabled() ? dynamic_cast<UIPointerHandler*>(c)
                                                      : nullptr;
}

// The nearest handler on the object or above it, up to its canvas; only scrolling ones when
// asked.
Component* FindHandler(Object* o, bool scrolling) {
  for (; o; o = o->parent()) {
    for (auto& c : o->components())
      if (UIPointerHandler* h = AsHandler(c.get()); h && (!scrolling || h->scrolls()))
        return c.get();
    // Tested after the components, so a handler on the canvas object itself is still found.
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

UIPointerHandler* Handler(const Ref<Component>& ref) { return AsHandler(ref.get()); }

}  // namespace

std::vector<UIGraphic*> UIRaycastAll(glm::vec2 screen) {
  std::vector<UIGraphic*> out;
  auto canvases = Canvas::AllInOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    (*it)->Layout();
    HitTree((*it)->object(), (*it)->placement(), screen, out);
  }
  return out;
}

UIGraphic* UIRaycast(glm::vec2 screen) {
  auto all = UIRaycastAll(screen);
  return all.empty() ? nullptr : all.front();
}

UIInputSystem::~UIInputSystem() {
  // The dispatch may have gone first; only a live one hears of it.
  if (PointerDispatch* d = PointerDispatch::Current(); d && d == dispatch_)
    d->RemoveClaimer(claimer_);
}

void UIInputSystem::Attach() {
  PointerDispatch* d = PointerDispatch::Current();
  if (!d) return;
  auto& self = Application::Current().Service<UIInputSystem>();
  // Repeated calls for the same dispatch add one claimer; a new dispatch gets its own.
  if (self.dispatch_ == d) return;
  self.dispatch_ = d;
  UIInputSystem* system = &self;
  self.claimer_ = d->AddClaimer([system](const PointerState& s) {
    return system->Handle(s.position, s.pressed, s.began, s.ended, s.canceled);
  });
}

void UIInputSystem::Focus(Component* c) {
  if (c == focus_.get()) return;
  // An input field answers this by blurring, which calls Focus(nullptr) from inside; focus_ is
  // therefore set afterwards.
  if (UIPointerHandler* old = Handler(focus_)) old->OnOtherPressed();
  focus_ = c;
}

bool UIInputSystem::Handle(glm::vec2 position, bool pressed, bool began, bool ended,
                           bool canceled) {
  // Zero unless a press is owned, so a finger landing far from the last position causes no jump.
  pointer_.delta = owning_ ? position - pointer_.position : glm::vec2(0);
  pointer_.position = position;
  pointer_.canceled = canceled;
  UIGraphic* hit = UIRaycast(position);
  if (Component* over = hit ? FindHandler(&hit->object(), false) : nullptr; over != over_.get()) {
    over_ = over;
    if (UIPointerHandler* h = Handler(over_)) h->OnPointerEnter(pointer_);
  }
  if (began) {
    owning_ = false;
    scrolling_ = false;
    Component* press = hit ? FindHandler(&hit->object(), false) : nullptr;
    if (focus_.get() != press) Focus(nullptr);  // a touch elsewhere lets the field go
    if (!hit) return false;
    // A hit without any handler is owned too: the graphic still keeps the touch from the world.
    owning_ = true;
    pointer_.pressPosition = position;
    press_ = press;
    scroll_ = FindHandler(&hit->object(), true);
    if (UIPointerHandler* h = Handler(press_)) h->OnPointerDown(pointer_);
    // A tap that begins and ends within one frame still gets down, up and click.
    if (ended) Release(position, canceled);
    return true;
  }
  // A press that began on the world stays the world's when it moves over the interface.
  if (!owning_) return !pressed && !ended && hit != nullptr;  // hover stays off the world
  if (pressed && !ended) {
    UIPointerHandler* press = Handler(press_);
    UIPointerHandler* scroll = Handler(scroll_);
    if (scrolling_) {
      if (scroll) scroll->OnScroll(pointer_);
    } else if (press && press->dragsItself()) {
      press->OnPointerDrag(pointer_);
    } else if (scroll && glm::length(position - pointer_.pressPosition) > kScrollThreshold) {
      // From (100, 100), a move to (108, 108) is about 11.3 pixels and still a press; (109, 109)
      // is about 12.7 and scrolls. The pressed handler then gets a canceled lift, and clearing
      // press_ keeps Release from lifting or clicking it again. A handler that is both keeps its
      // press.
      if (press && press != scroll) {
        UIPointer lifted = pointer_;
        lifted.canceled = true;
        press->OnPointerUp(lifted);
        press_ = nullptr;
      }
      scrolling_ = true;
      scroll->OnBeginScroll(pointer_);
      scroll->OnScroll(pointer_);
    } else if (press) {
      press->OnPointerDrag(pointer_);
    }
  }
  if (ended) Release(position, canceled);
  return true;
}

void UIInputSystem::Release(glm::vec2 position, bool canceled) {
  if (scrolling_)
    if (UIPointerHandler* s = Handler(scroll_)) s->OnEndScroll(pointer_);
  if (UIPointerHandler* h = Handler(press_)) {
    h->OnPointerUp(pointer_);
    if (!canceled) {
      // The ray is cast anew, since OnPointerUp may have changed what lies under the pointer.
      UIGraphic* over = UIRaycast(position);
      Component* under = over ? FindHandler(&over->object(), false) : nullptr;
      // Looked up again: the release may have switched the handler off.
      if (under == press_.get())
        if (UIPointerHandler* again = Handler(press_)) again->OnPointerClick(pointer_);
    }
  }
  owning_ = false;
  scrolling_ = false;
  press_ = nullptr;
  scroll_ = nullptr;
}

}  // namespace sg
