/*
 * Finds the stage a story should talk to and supplies the fallback for each direction. Show and
 * Hide switch the object straight away and log the fade they skipped; the others change nothing
 * and only log what would have happened. No call stores anything, so the directions can come in
 * any order, and a subclass can override just the ones it can perform.
 */
#include "engine/story/story_stage.h"

#include <cstdio>

#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {
namespace {

// %g drops needless zeros: 0.5 gives "0.5s" and 2.0 gives "2s".
std::string SecondsText(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%gs", s);
  return buf;
}

StoryStage* FindIn(const Scene& scene) {
  for (auto& root : scene.roots())
    if (auto* stage = root->GetInChildren<StoryStage>()) return stage;
  return nullptr;
}

}  // namespace

StoryStage* StoryStage::Find() {
  Application& a = app();
  // The scene is searched first, so a stage placed in it wins over a persistent one.
  if (auto* stage = FindIn(a.scene())) return stage;
  return FindIn(a.persistent());
}

void StoryStage::Show(Object& object, double seconds) {
  object.SetActive(true);
  // With 0 seconds an instant switch is exactly what was asked, so nothing is logged.
  if (seconds > 0)
    log::Info("stage: " + object.Path() + " shown at once, not faded in " + SecondsText(seconds));
}

void StoryStage::Hide(Object& object, double seconds) {
  object.SetActive(false);
  if (seconds > 0)
    log::Info("stage: " + object.Path() + " hidden at once, not faded out " + SecondsText(seconds));
}

void StoryStage::SetSprite(Object& object, const std::string& sprite) {
  log::Info("stage: no drawings here; " + object.Path() + " would show " + sprite);
}

void StoryStage::Animate(Object& object, const std::string& state) {
  log::Info("stage: no animators here; " + object.Path() + " would play " + state);
}

void StoryStage::PlayMusic(const std::string& tune, double seconds) {
  log::Info("stage: no music here; would play " + tune + " (" + SecondsText(seconds) + ")");
}

void StoryStage::StopMusic(double seconds) {
  log::Info("stage: no music here; would stop it (" + SecondsText(seconds) + ")");
}

void StoryStage::PlaySound(const std::string& effect) {
  log::Info("stage: no sound here; would play " + effect);
}

void StoryStage::Fade(bool cover, double seconds, const glm::vec4& colour) {
  log::Info(std::string("stage: no screen fade here; would fade ") + (cover ? "out" : "in") +
            " over " + SecondsText(seconds));
}

}  // namespace sg
