/*
 * Ties the options page to the settings held in GameController. Start brings the controls in line
 * with the stored values, and after that slider changes go through UpdateVolume to the scene's
 * music, the music manager and the sound effects. A language toggle goes through ChangeLanguge,
 * which saves the choice and tells the rest of the game by an event.
 */
#include "shell/options/option_controller.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/languages.h"
#include "core/music.h"
#include "core/sound_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace sg {

void OptionController::Describe(Schema<OptionController>& s) {
  using O = OptionController;
  s.Field("slider_music", &O::slider_music);
  s.Field("slider_SE", &O::slider_SE);
  s.Field("Text_music", &O::Text_music);
  s.Field("Text_SE", &O::Text_SE);
  s.Field("Text_BackToTitle", &O::Text_BackToTitle);
  s.Field("IsTitle", &O::IsTitle);
  s.Field("Toggle_schinese", &O::Toggle_schinese);
  s.Field("Toggle_tchinese", &O::Toggle_tchinese);
  s.Field("Toggle_english", &O::Toggle_english);
  s.Field("Toggle_japan", &O::Toggle_japan);
  s.Field("Toggle_spainish", &O::Toggle_spainish);
  s.Field("Toggle_russian", &O::Toggle_russian);
  s.Field("Toggle_italian", &O::Toggle_italian);
  s.Field("Toggle_portuguese", &O::Toggle_portuguese);
  s.Field("Toggle_polish", &O::Toggle_polish);
  s.Field("Toggle_korean", &O::Toggle_korean);
  s.Field("Toggle_french", &O::Toggle_french);
  s.Field("Toggle_germany", &O::Toggle_germany);
  s.Field("MusicContainInScene", &O::MusicContainInScene);
  s.Operation("UpdateSlider", &O::UpdateSlider);
  s.Operation("UpdateVolume", &O::UpdateVolume);
  s.Operation("ChangeLanguge", &O::ChangeLanguge);
}

void OptionController::Start() {
  auto& gc = GameController::instance();
  if (IsTitle) {
    Ref<UIToggle>* toggles[] = {&Toggle_schinese, &Toggle_tchinese,   &Toggle_english,
                                &Toggle_japan,    &Toggle_spainish,   &Toggle_italian,
                                &Toggle_russian,  &Toggle_portuguese, &Toggle_polish,
                                &Toggle_korean,   &Toggle_french,     &Toggle_germany};
    // The same order as the language codes; the object's own name decides in ChangeLanguge.
    int index = LanguageIndex(gc.language);
    // Set without notifying, so that showing the stored language does not count as choosing it. An
    // unknown code gives a negative index and marks no toggle.
    if (index >= 0 && *toggles[index]) (*toggles[index])->SetIsOnWithoutNotify(true);
  } else {
    auto& texts = Localisation::Get();
    if (Text_music) Text_music->SetText(texts.Text("Title.Music"));
    if (Text_SE) Text_SE->SetText(texts.Text("Title.SE"));
    if (Text_BackToTitle) Text_BackToTitle->SetText(texts.Text("Title.ToTitle"));
  }
  UpdateSlider();
  FindManager();
  // The sources are gathered once, so music added under this object later does not follow the
  // slider through this list.
  if (MusicContainInScene)
    for (AudioSource* a : MusicContainInScene->GetAllInChildren<AudioSource>(true))
      Music_AudiosInScene.emplace_back(a);
  // Set last: until now UpdateVolume returns early, so slider events during set-up cannot
  // overwrite the stored volumes.
  IsInited = true;
}

void OptionController::FindManager() {
  manager_ = Ref<Object>(Application::Current().Find("MusicManager"));
}

// Moves the sliders to the stored volumes without notifying, which would otherwise lead back into
// UpdateVolume.
void OptionController::UpdateSlider() {
  auto& gc = GameController::instance();
  if (slider_music) slider_music->SetValueWithoutNotify(gc.volume_music);
  if (slider_SE) slider_SE->SetValueWithoutNotify(gc.volume_soundeffect);
}

void OptionController::UpdateVolume() {
  if (!IsInited || !object().activeInHierarchy()) return;
  auto& gc = GameController::instance();
  // The volumes are stored before the manager is looked for, so they hold even when it is missing.
  // With the slider at 0.4, volume_music and each scene source become 0.4, and then the music
  // manager gets the same number.
  if (slider_music) gc.volume_music = slider_music->value;
  if (slider_SE) gc.volume_soundeffect = slider_SE->value;
  for (auto& source : Music_AudiosInScene)
    if (source) source->volume = gc.volume_music;
  if (!manager_) {
    FindManager();  // the mixers follow on the next change
    return;
  }
  if (auto* music = manager_->Get<MyMusicManager>()) music->SetVolumeByMixer(gc.volume_music);
  MySEController::instance().UpdateVolume();
}

// The toggle's object name selects the language, so renaming a toggle in the scene can change what
// it does. No toggle, or a name that is not recognised, gives English.
void OptionController::ChangeLanguge(Object* toggle) {
  std::string code = toggle ? LanguageOfToggle(toggle->name()).value_or("en") : "en";
  Localisation::Get().SetLanguage(code);
  auto& gc = GameController::instance();
  gc.language = code;
  gc.SaveLanguage();
  // Sent last, so that listeners already find the new language in both Localisation and
  // GameController.
  MyEventManager::TriggerEvent("LanguageChanged");
}

}  // namespace sg
