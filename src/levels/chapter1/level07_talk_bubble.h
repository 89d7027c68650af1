// One bubble of the argument. It is thrown sideways from the mouth that said it, brakes, rises
// ever faster and, once high above them, fades out and is gone.
#pragma once

#include "engine/scene/component.h"

namespace sg {

class TalkBubbleController : public Component {
 public:
  static void Describe(Schema<TalkBubbleController>& s);

  glm::vec2 velocity{0};
  float gravity = 0.2f;  // upwards
  float maxSpeed = 1.5f;
  float Xdrag = 5;
  bool IsStarted = false;
  float StartDisappearY = 4;
  bool IsDisAppearing = false;

  void SetStart(float x, float y, float scale);
  void Update() override;
  void Disappear();
  void Killself();
};

}  // namespace sg
