/*
 * Carries out a story's stage directions on scene objects, the screen cover and sound. Awake adds
 * the cover and the effects' source to the stage's own object, and Fade and PlaySound rely on
 * both. A timed fade is handed to a tween and the call returns at once; with no duration the
 * change is made on the spot. Music goes on to MyMusicManager, and a tune or effect that can't be
 * found is logged and skipped.
 */
#include "core/game_stage.h"

#include "core/music.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/screen_cover.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {

// A StoryStage of another type fails the cast, and a GameStage is then made beside it.
GameStage& GameStage::instance() {
  if (auto* existing = dynamic_cast<GameStage*>(StoryStage::Find())) return *existing;
  auto& made = Application::Current().CreateObject("StoryStage").Add<GameStage>();
  DontDestroyOnLoad(made.object());
  return made;
}

void GameStage::Awake() {
  cover_ = Ref<ScreenCover>(object().Add<ScreenCover>());
  auto& fx = object().Add<AudioSource>();
  fx.output = "SEController/Master";
  effects_ = Ref<AudioSource>(fx);
}

// An object already on fades from the alpha it has, say 0.4 to 1; with no duration its colour is
// left alone.
void GameStage::Show(Object& object, double seconds) {
  bool wasOff = !object.activeSelf();
  object.SetActive(true);
  if (seconds <= 0) return;
  glm::vec4 c = GetColor(object);
  if (wasOff) SetColor(object, {c.r, c.g, c.b, 0});  // fades in from nothing
  ColorTo(object, {c.r, c.g, c.b, 1}, {.time = Seconds(seconds), .ease = Ease::Linear});
}

void GameStage::Hide(Object& object, double seconds) {
  if (seconds <= 0) {
    object.SetActive(false);
    return;
  }
  glm::vec4 c = GetColor(object);
  // The tween ends later, when the object may be gone, so the callback holds a Ref it can test.
  Ref<Object> ref(object);
  ColorTo(object, {c.r, c.g, c.b, 0},
          {.time = Seconds(seconds), .ease = Ease::Linear, .then = [ref, c] {
             if (!ref) return;
             ref->SetActive(false);
             SetColor(*ref, c);  // shown again later, it comes back in its own colour
           }});
}

void GameStage::SetSprite(Object& object, const std::string& sprite) {
  if (!SendMessage(object, "SetSprite", {Value(sprite)}))
    log::Error("sprite: " + object.Path() + " has no drawing to change");
}

void GameStage::Animate(Object& object, const std::string& state) {
  if (auto* a = object.Get<Animator>())
    a->Play(state);
  else
    log::Error("animate: " + object.Path() + " has no animator");
}

void GameStage::PlayMusic(const std::string& tune, double seconds) {
  AudioClipRef clip{AudioClip::Find(tune)};
  if (!clip) {
    log::Error("music: no tune named " + tune);
    return;
  }
  MyMusicManager::instance().PlayMusic(clip, true, seconds);
}

void GameStage::StopMusic(double seconds) { MyMusicManager::instance().StopMusic(seconds); }

void GameStage::PlaySound(const std::string& effect) {
  AudioClipRef clip{AudioClip::Find(effect)};
  if (!clip) {
    log::Error("sound: no effect named " + effect);
    return;
  }
  effects_->PlayOneShot(clip);
}

void GameStage::Fade(bool cover, double seconds, const glm::vec4& colour) {
  glm::vec4 from = cover ? glm::vec4(glm::vec3(colour), 0) : glm::vec4(glm::vec3(colour), 1);
  glm::vec4 to = cover ? glm::vec4(glm::vec3(colour), 1) : glm::vec4(glm::vec3(colour), 0);
  // Uncovering a screen that was never covered still fades in, from the colour, as a scene's
  // opening `fade in` means.
  if (!cover && cover_->color.a > 0.002f) from = cover_->color;
  // ColorTo is told only the end colour, so the start must be on the cover first. Uncovering from
  // alpha 0.5 runs 0.5 to 0 without jumping to 1.
  cover_->SetTint(from);
  if (seconds <= 0) {
    cover_->SetTint(to);
    return;
  }
  ColorTo(object(), to, {.time = Seconds(seconds), .ease = Ease::Linear});
}

}  // namespace sg
