// Level 2-7's thoughts in the parked car: bubbles that drift about the cabin, each turning
// through three thoughts, and a push under the finger to clear them from the window.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace sg {

class UIText;

// One thought bubble: a body that floats, a drawing per thought and its words on the canvas
// above the scene, following the bubble. A touch knocks it upwards with a spin.
class Thought27 : public Component {
 public:
  static void Describe(Schema<Thought27>& s);
  enum class ThoughtState { State1 = 0, State2 = 1, State3 = 2 };

  std::string Sprite1, Sprite2, Sprite3;
  std::string ThoughtId = "1";
  std::string str_1, str_2, str_3;
  Ref<Object> TextObj;
  Ref<UIText> mText;
  bool IsInited = false;
  Ref<Object> mCanvas;
  float StateSwitchTime = 4;
  float LastStateChangeTime = 0;
  ThoughtState state = ThoughtState::State1;

  // The thought's texts are "Level27.thought<id>.1" to ".3"; the words go on `thoughtcanvas`.
  void Init(const std::string& id, Object* thoughtcanvas, float stateswitchtime);
  void ChangeState(ThoughtState newstate);
  // Its words stand where the bubble is, turned as it is.
  void TextHandle();
  void Update() override;
  void OnMouseDown() override;
};

// A push under one finger: with exactly one touch the force field sits under it, pushing the
// bubbles away; with none or several it is off and stays where it was.
class PointEffector27 : public Component {
 public:
  static void Describe(Schema<PointEffector27>& s);
  void Update() override;
};

}  // namespace sg
