// "Reminder": a short note in the current language before the title.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class UIText;

class Reminder : public Component {
 public:
  static void Describe(Schema<Reminder>& s);
  void Start() override;
  void Updatetext();
  Ref<UIText> reminder;
};

}  // namespace sg
