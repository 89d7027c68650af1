// Shows or hides another object when used: a button in content that opens a panel binds here.
//   ObjectSwitch: {target: EndingsPanel}
//   UIButton: {onClick: [$self, Show]}
#pragma once

#include "engine/scene/component.h"

namespace sg {

class ObjectSwitch : public Component {
 public:
  static void Describe(Schema<ObjectSwitch>& s);
  Ref<Object> target;
  void Show() {
    if (target) target->SetActive(true);
  }
  void Hide() {
    if (target) target->SetActive(false);
  }
  void Toggle() {
    if (target) target->SetActive(!target->activeSelf());
  }
};

// Destroys its own object when called: the end of an animation or a tween sends KillSelf.
class DestroyOnCall : public Component {
 public:
  static void Describe(Schema<DestroyOnCall>& s);
  void KillSelf();
};

}  // namespace sg
