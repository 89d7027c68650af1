// Lays the active children of its object out in a row or a column, in order, with padding
// around and spacing between; each keeps its own size along the line (and may be stretched
// across it). It can also grow its own rectangle to hold them all, as a chat list or an item
// bar in a scroll view does.
#pragma once

#include <string>

#include "engine/ui/canvas.h"

namespace sg {

class UILayoutGroup : public Component, public UILayoutController {
 public:
  std::string direction = "vertical";  // "vertical" (top down) or "horizontal" (left to right)
  float spacing = 0;
  glm::vec4 padding{0};        // left, right, top, bottom
  bool stretchAcross = false;  // children take the whole width (column) or height (row)
  bool fitContent = false;     // the object's own size follows the children along the line

  static void Describe(Schema<UILayoutGroup>& s);
  void SetSpacing(float s) { spacing = s; }
  void ApplyLayout() override;
};

}  // namespace sg
