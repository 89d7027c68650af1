/*
 * Registers the colour steps and the end of a talk as operations. The colour methods hold no state
 * and pass straight on to the shared fade helpers. Only TalkDone touches the scene itself, by
 * clearing the flag that marks a talk as awaited.
 */
#include "levels/chapter3/closing_scene.h"

#include "engine/animation/tween.h"
#include "levels/common/colour_fade.h"

namespace sg {

void ClosingScene::Describe(Schema<ClosingScene>& s) {
  using C = ClosingScene;
  s.Base<LevelController>();
  s.Operation("TalkDone", &C::TalkDone);
  s.Operation("SetNoColor", &C::SetNoColor);
  s.Operation("MyColorFadeIn", &C::MyColorFadeIn);
  s.Operation("MyColorFadeOut", &C::MyColorFadeOut);
  s.Operation("MyColorTo", &C::MyColorTo);
}

void ClosingScene::SetNoColor(Object* o) { ClearColour(o); }
void ClosingScene::MyColorFadeIn(Object* o, float seconds) { FadeInColour(o, seconds); }
void ClosingScene::MyColorFadeOut(Object* o, float seconds) { FadeOutColour(o, seconds); }

void ClosingScene::MyColorTo(Object* o, float r, float g, float b, float a, float seconds) {
  FadeColour(o, {r, g, b, a}, seconds);
}

}  // namespace sg
