// Touches on the interface. The pointer meets the interface before the world: the topmost
// raycast-target graphic under it (highest canvas sort order, then the last drawn within a
// canvas) takes the touch, and the world does not hear it. Handlers on that graphic's object
// or above it hear the press; a drag that starts on a button inside a scroll view becomes the
// scroll view's.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace sg {

class UIGraphic;

struct UIPointer {
  glm::vec2 position{0};       // screen pixels from the bottom left
  glm::vec2 delta{0};          // since the last frame
  glm::vec2 pressPosition{0};  // where the press began
  bool canceled = false;
};

// Implemented by widgets, next to Component.
class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;
  // The pointer came over it, hovering or pressed (a finger landing on it comes over it first).
  virtual void OnPointerEnter(const UIPointer&) {}
  virtual void OnPointerDown(const UIPointer&) {}
  virtual void OnPointerDrag(const UIPointer&) {}  // every frame the press moves
  virtual void OnPointerUp(const UIPointer&) {}
  virtual void OnPointerClick(const UIPointer&) {}  // lifted over the same handler
  // A handler that drags on its own (a slider) keeps its moves from a scroll view above it.
  virtual bool dragsItself() const { return false; }
  // A handler that scrolls takes over a press below it that moves far enough.
  virtual bool scrolls() const { return false; }
  virtual void OnBeginScroll(const UIPointer&) {}
  virtual void OnScroll(const UIPointer&) {}
  virtual void OnEndScroll(const UIPointer&) {}
  // Told when another handler is pressed (a focused input field lets go).
  virtual void OnOtherPressed() {}
};

// The topmost raycast-target graphic under a screen point, or null.
UIGraphic* UIRaycast(glm::vec2 screen);
// Every one under it, topmost first.
std::vector<UIGraphic*> UIRaycastAll(glm::vec2 screen);

// Moves pressed further than this (screen pixels) a press becomes a scroll.
inline constexpr float kScrollThreshold = 12;

class UIInputSystem {
 public:
  UIInputSystem() = default;
  ~UIInputSystem();
  UIInputSystem(const UIInputSystem&) = delete;

  // Claims touches from the running application's pointer dispatch, once; canvases call it.
  static void Attach();
  // One frame of the pointer (the dispatch's claimer). True when the interface took it.
  bool Handle(glm::vec2 position, bool pressed, bool began, bool ended, bool canceled);

  Component* pressed() const { return press_.get(); }
  Component* focused() const { return focus_.get(); }
  void Focus(Component* c);  // the input field that takes typed text; null for none

 private:
  void Release(glm::vec2 position, bool canceled);
  void* dispatch_ = nullptr;  // the dispatch the claimer is on (compared, never followed)
  int claimer_ = 0;
  bool owning_ = false;  // the current press began on the interface
  Ref<Component> press_, scroll_, focus_;
  Ref<Component> over_;  // the handler the pointer is over
  bool scrolling_ = false;
  UIPointer pointer_;
};

}  // namespace sg
