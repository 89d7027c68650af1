// Words that belong to a thing in the picture: the interface object stands where the thing is
// seen, takes its size and its fade. For a message bubble that pops up and slides on a phone
// screen, the bubble is a sprite and its text a UIText that follows it.
//   - name: Message1Text
//     UIRect: {anchorMin: [0, 0], anchorMax: [0, 0], sizeDelta: [520, 80]}
//     CanvasGroup: {}
//     UIText: {key: Level3-1.Message1}
//     UIWorldAnchor: {target: Phone/Message1}
#pragma once

#include "engine/scene/component.h"

namespace sg {

class UIWorldAnchor : public Component {
 public:
  Ref<Object> target;
  bool followScale = true;  // the thing's x and y scale
  bool followFade = true;   // the thing's tint alpha, on a CanvasGroup of this object

  static void Describe(Schema<UIWorldAnchor>& s);
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }
  // Places the object over its target now; nothing while either is missing.
  void Follow();
};

}  // namespace sg
