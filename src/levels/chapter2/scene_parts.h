// Small parts that chapter 2's scenes put on their objects and that no level addresses: a touch
// that raises the event named after its object, an interface element held where it started, a
// glide that repeats, and an empty marker for menu objects.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace sg {

class UIRect;

// Touched, it raises the no-argument event named after its object. The pause flag is not
// consulted: the open options panel covers the screen and takes the touch itself.
class ClickTriggerByName : public Component {
 public:
  static void Describe(Schema<ClickTriggerByName>&) {}
  void OnMouseDown() override;
};

// Keeps an interface element at the world position it had at scene start, whatever its parents
// or a layout do to it afterwards.
class LockPosition : public Component {
 public:
  static void Describe(Schema<LockPosition>&) {}
  Ref<UIRect> t;
  glm::vec3 originalpos{0};
  void Start() override;
  void LateUpdate() override;
};

// Glides from where it starts toward where its first child started, at `speed` world units a
// second, and on arriving is put back at its start in the same frame: a melody line that keeps
// scrolling past. The child rides along; the goal was taken once at scene start.
class MelodyControl : public Component {
 public:
  static void Describe(Schema<MelodyControl>& s);
  float speed = 1;
  glm::vec3 originalPos{0};
  glm::vec3 switchpos{0};
  void Start() override;
  void Update() override;
};

// Marks a menu object; it does nothing.
class MyMenu : public Component {
 public:
  static void Describe(Schema<MyMenu>&) {}
};

}  // namespace sg
