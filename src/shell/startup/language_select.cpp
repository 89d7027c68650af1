/*
 * Keeps the chosen language, the toggles, the labels and the localisation table in step. The
 * choice itself lives in GameController; Start reads it to set the matching toggle, and
 * OnToggleTrigger writes it. After either, UpdateText passes the language to the table and refills
 * the two texts, and UpdateToggleState recolours the labels. Toggles and labels are matched by
 * position, so their two lists must keep one order.
 */
#include "shell/startup/language_select.h"

#include "core/game_controller.h"
#include "core/languages.h"
#include "core/sound_effects.h"
#include "engine/scene/application.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace sg {

void SelectLanuageManager::Describe(Schema<SelectLanuageManager>& s) {
  using M = SelectLanuageManager;
  s.Field("Toggle_schinese", &M::Toggle_schinese);
  s.Field("Toggle_tchinese", &M::Toggle_tchinese);
  s.Field("Toggle_english", &M::Toggle_english);
  s.Field("Toggle_japanese", &M::Toggle_japanese);
  s.Field("Toggle_Spanish", &M::Toggle_Spanish);
  s.Field("Toggle_Italian", &M::Toggle_Italian);
  s.Field("Toggle_Russian", &M::Toggle_Russian);
  s.Field("Toggle_Portuguese", &M::Toggle_Portuguese);
  s.Field("Toggle_Polish", &M::Toggle_Polish);
  s.Field("Toggle_Korean", &M::Toggle_Korean);
  s.Field("Toggle_French", &M::Toggle_French);
  s.Field("Toggle_Germany", &M::Toggle_Germany);
  s.Field("Text_schinese", &M::Text_schinese);
  s.Field("Text_tchinese", &M::Text_tchinese);
  s.Field("Text_english", &M::Text_english);
  s.Field("Text_japanese", &M::Text_japanese);
  s.Field("Text_Spanish", &M::Text_Spanish);
  s.Field("Text_Italian", &M::Text_Italian);
  s.Field("Text_Russian", &M::Text_Russian);
  s.Field("Text_Portuguese", &M::Text_Portuguese);
  s.Field("Text_Polish", &M::Text_Polish);
  s.Field("Text_Korean", &M::Text_Korean);
  s.Field("Text_French", &M::Text_French);
  s.Field("Text_Germany", &M::Text_Germany);
  s.Field("Text_ChooseLanguage", &M::Text_ChooseLanguage);
  s.Field("Text_StartGame", &M::Text_StartGame);
  s.Field("SelectedColor", &M::SelectedColor);
  s.Operation("UpdateText", &M::UpdateText);
  s.Operation("UpdateToggleState", &M::UpdateToggleState);
  s.Operation("OnToggleTrigger", &M::OnToggleTrigger);
  s.Operation("GameStart", &M::GameStart);
}

// The order is a contract: LanguageIndex must number the languages this way, and alltext in Start
// repeats it. Index 2, for example, has to mean Toggle_english here and Text_english there.
// Pointers to the fields are returned, so the caller works on the members themselves.
std::vector<Ref<UIToggle>*> SelectLanuageManager::Toggles() {
  return {&Toggle_schinese, &Toggle_tchinese, &Toggle_english, &Toggle_japanese,
          &Toggle_Spanish,  &Toggle_Italian,  &Toggle_Russian, &Toggle_Portuguese,
          &Toggle_Polish,   &Toggle_Korean,   &Toggle_French,  &Toggle_Germany};
}

void SelectLanuageManager::Start() {
  MySEController::instance();  // from here on the effects exist
  alltext = {Text_schinese, Text_tchinese, Text_english, Text_japanese,
             Text_Spanish,  Text_Italian,  Text_Russian, Text_Portuguese,
             Text_Polish,   Text_Korean,   Text_French,  Text_Germany};
  // A negative index means a language outside the twelve; then no toggle is set and state keeps
  // its value.
  int index = LanguageIndex(GameController::instance().language);
  if (index >= 0) {
    // Set without notifying, because this only shows the stored choice; a notification could run
    // the toggle's handler and save again.
    if (auto& toggle = *Toggles()[size_t(index)]) toggle->SetIsOnWithoutNotify(true);
    state = index;
  }
  UpdateText();
  UpdateToggleState();
}

void SelectLanuageManager::UpdateText() {
  // The table needs the language first, as both lookups below take their text from it.
  Localisation::Get().SetLanguage(GameController::instance().language);
  if (Text_ChooseLanguage)
    Text_ChooseLanguage->SetText(Localisation::Get().Text("Language.Select"));
  if (Text_StartGame) Text_StartGame->SetText(Localisation::Get().Text("Language.Entergame"));
}

void SelectLanuageManager::UpdateToggleState() {
  int index = LanguageIndex(GameController::instance().language);
  if (index < 0) index = 0;  // outside the twelve: the first label stands out
  for (size_t i = 0; i < alltext.size(); ++i)
    if (alltext[i])
      alltext[i]->SetTint(int(i) == index ? glm::vec4(SelectedColor) : glm::vec4(0, 0, 0, 1));
}

// The choice comes from the toggle object's name, so renaming a toggle in the scene can break it.
// A null toggle or an unknown name leaves the language as it was, but the texts are still
// refreshed and the data saved.
void SelectLanuageManager::OnToggleTrigger(Object* toggle) {
  if (toggle)
    if (auto code = LanguageOfToggle(toggle->name())) GameController::instance().language = *code;
  UpdateText();
  UpdateToggleState();
  // The language is stored before the data goes to disk.
  GameController::instance().SaveLanguage();
  GameController::instance().SaveDataToDisk();
}

void SelectLanuageManager::GameStart() { Application::Current().LoadScene("Reminder"); }

}  // namespace sg
