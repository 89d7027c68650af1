// A vertical scroll view: its rectangle is the window, `content` (anchored to the window's top)
// moves up and down under it, clipped to the window. A drag moves the content with the finger;
// let go, it glides on and slows; it never goes past either end.
#pragma once

#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_input_system.h"

namespace sg {

class UIScrollView : public Component, public UIPointerHandler, public UIClipper {
 public:
  Ref<UIRect> content;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of speed left after one second
  float wheelStep = 80;             // reference pixels per wheel step (desktop)

  static void Describe(Schema<UIScrollView>& s);
  void LateUpdate() override;

  // How far the content is scrolled down from its top, in reference pixels, and the most it can.
  float offset() const;
  float maxOffset() const;
  // 1 shows the top, 0 the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float p);
  void ScrollToBottom() { SetVerticalNormalizedPosition(0); }
  float velocity() const { return velocity_; }

  bool scrolls() const override { return true; }
  void OnBeginScroll(const UIPointer&) override;
  void OnScroll(const UIPointer& p) override;
  void OnEndScroll(const UIPointer&) override;

 private:
  void SetOffset(float y);
  bool dragging_ = false;
  float velocity_ = 0;  // reference pixels a second, positive scrolls down the list
  float dragSpeed_ = 0;
};

}  // namespace sg
