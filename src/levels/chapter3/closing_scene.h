// What the chapter's two last scenes, the candlelit dinner and the song, share: the wait on a
// talk, and their colour steps. Unlike the levels' linear fades, their fade in and out ease out
// (quick at first, then settling), which suits covers lifting and pictures arriving.
#pragma once

#include <glm/glm.hpp>

#include "levels/common/level_controller.h"

namespace sg {

class ClosingScene : public LevelController {
 public:
  static void Describe(Schema<ClosingScene>& s);
  bool IsWaitingTalk = false;
  void TalkDone() { IsWaitingTalk = false; }
  // Both scenes leave by their own routines; the flowchart's way on does nothing here.
  void NextLevel() override {}

  // White with no alpha, at once.
  void SetNoColor(Object* o);
  // To opaque white, or to white with no alpha, easing out.
  void MyColorFadeIn(Object* o, float seconds);
  void MyColorFadeOut(Object* o, float seconds);
  // To a given colour, evenly.
  void MyColorTo(Object* o, float r, float g, float b, float a, float seconds);
};

}  // namespace sg
