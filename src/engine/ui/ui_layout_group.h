// Lays the active children of its object out in a row or a column, in order, with padding
// around and spacing between; each keeps its own size along the line and its own side across
// it (by its anchors), or is stretched across. It can also grow its own rectangle to hold them
// all, as a chat list in a scroll view does. UIFitToText sizes a child by its text first.
#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace sg {

class UILayoutGroup : public Component, public UILayoutController {
 public:
  // "vertical" (top down), "up" (bottom up: the first child lowest) or "horizontal" (left to
  // right)
  std::string direction = "vertical";
  float spacing = 0;
  glm::vec4 padding{0};        // left, right, top, bottom
  bool stretchAcross = false;  // children take the whole width (column) or height (row)
  bool fitContent = false;     // the object's own size follows the children along the line

  static void Describe(Schema<UILayoutGroup>& s);
  void ApplyLayout() override;
};

class UIText;

// Sizes its object to its text plus padding: the height always, the width too (up to a
// limit) when asked, as a chat bubble does.
class UIFitToText : public Component, public UILayoutController {
 public:
  Ref<UIText> text;      // by default the first text below the object
  glm::vec4 padding{0};  // left, right, top, bottom
  bool fitWidth = false;
  float maxWidth = 1e5f;

  static void Describe(Schema<UIFitToText>& s);
  void ApplyLayout() override;
};

}  // namespace sg
