// Where a story's stage directions reach the rest of the game: objects shown and hidden,
// drawings, animator states, music, effects and the screen fade. The app puts a StoryStage of
// its own (real tweens, audio and sprites) on a persistent object; without one a flowchart uses
// this base, which does the instant part (objects switched on or off) and logs the rest.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/component.h"

namespace sg {

class StoryStage : public Component {
 public:
  // The stage of the running application: the first StoryStage in the scene or among the
  // persistent objects, or null.
  static StoryStage* Find();

  // `seconds` is 0 for at once. None of these waits; a flowchart waits for its fades itself.
  virtual void Show(Object& object, double seconds);
  virtual void Hide(Object& object, double seconds);
  virtual void SetSprite(Object& object, const std::string& sprite);
  virtual void Animate(Object& object, const std::string& state);
  // Loops the tune, fading the old one out; a tune already playing plays on.
  virtual void PlayMusic(const std::string& tune, double seconds);
  virtual void StopMusic(double seconds);
  virtual void PlaySound(const std::string& effect);
  // Covers (`cover`) or uncovers the screen in `colour` over `seconds`.
  virtual void Fade(bool cover, double seconds, const glm::vec4& colour);
};

}  // namespace sg
