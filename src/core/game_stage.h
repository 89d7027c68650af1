// Where the game's stories reach the stage: fades of objects and of the screen by tweens,
// drawings, animator states, the music manager and the effects' mixer.
#pragma once

#include "engine/story/story_stage.h"

namespace sg {

class ScreenCover;
class AudioSource;

class GameStage : public StoryStage {
 public:
  static void Describe(Schema<GameStage>&) {}
  // The stage of the run, made on first use and kept across scenes.
  static GameStage& instance();
  void Awake() override;

  void Show(Object& object, double seconds) override;
  void Hide(Object& object, double seconds) override;
  void SetSprite(Object& object, const std::string& sprite) override;
  void Animate(Object& object, const std::string& state) override;
  void PlayMusic(const std::string& tune, double seconds) override;
  void StopMusic(double seconds) override;
  void PlaySound(const std::string& effect) override;
  void Fade(bool cover, double seconds, const glm::vec4& colour) override;

 private:
  Ref<ScreenCover> cover_;
  Ref<AudioSource> effects_;
};

}  // namespace sg
