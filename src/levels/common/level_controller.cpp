/*
 * Pauses and resumes a level around its options panel and carries out the scene changes.
 * OnGamePause and OnGameStart are a pair: the first stops the writer and hides the menu, the
 * second undoes this using the menu state the first one stored. Both rely on the references
 * gathered at start, and each reference is tested before use, so a scene may lack a panel or a
 * dialog.
 */
#include "levels/common/level_controller.h"

#include "core/game_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/story/dialog_input.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/story/menu_dialog.h"
#include "engine/story/say_dialog.h"
#include "shell/options/option_controller.h"

namespace sg {

void LevelController::Describe(Schema<LevelController>& s) {
  using L = LevelController;
  s.Field("OptionUI", &L::OptionUI);
  s.Field("IsOptionUICanControl", &L::IsOptionUICanControl);
  s.Field("menudialog", &L::menudialog);
  s.Field("saydialog", &L::saydialog);
  s.Operation("OnGamePause", &L::OnGamePause);
  s.Operation("OnGameStart", &L::OnGameStart);
  s.Operation("SetOptionUINotActive", &L::SetOptionUINotActive);
  s.Operation("SetOptionUICanControl", &L::SetOptionUICanControl);
  s.Operation("BackToTitle", &L::BackToTitle);
  s.Operation("NextLevel", &L::NextLevel);
  s.Operation("LocalazationHandle", &L::LocalazationHandle);
  s.Operation("LoadDataFromGameControl", &L::LoadDataFromGameControl);
  s.Operation("SaveDataFromGameControl", &L::SaveDataFromGameControl);
}

void HiddenMomentLevel::Describe(Schema<HiddenMomentLevel>& s) {
  s.Base<LevelController>();
  s.Operation("IsReadyBeClicked", &HiddenMomentLevel::IsReadyBeClicked);
  s.Operation("OnMenuBeClicked", &HiddenMomentLevel::OnMenuBeClicked);
}

void TalkWaitingLevel::Describe(Schema<TalkWaitingLevel>& s) {
  s.Base<LevelController>();
  s.Operation("TalkDone", &TalkWaitingLevel::TalkDone);
  s.Operation("OnForeSayDone", &TalkWaitingLevel::OnForeSayDone);
}

void LevelController::Awake() { mainflow = Ref<Flowchart>(object().Get<Flowchart>()); }

void LevelController::DeafualtStartHandle() {
  auto& app = Application::Current();
  mainflow = Ref<Flowchart>(object().Get<Flowchart>());
  // The panel is the holder's first child, not the holder itself. Without a holder, OptionUI keeps
  // the reference the scene gave it, whereas the two dialogs below are always overwritten by the
  // search.
  if (Object* holder = app.Find("OptionUIObj"); holder && holder->child(0))
    OptionUI = Ref<Object>(holder->child(0));
  menudialog = Ref<Object>(app.Find("MenuDialog"));
  saydialog = Ref<Object>(app.Find("SayDialog"));
  if (OptionUI) OptionUIOriginalPos = OptionUI->transform().localPosition();
}

// Null both when there is no dialog object and when the object lacks the component, so one test is
// enough for callers.
SayDialog* LevelController::Say() const {
  return saydialog ? saydialog->Get<SayDialog>() : nullptr;
}
MenuDialog* LevelController::Menu() const {
  return menudialog ? menudialog->Get<MenuDialog>() : nullptr;
}

void LevelController::OnGamePause() {
  // The same flag guards OnGameStart, so while it is off the panel can be neither opened nor
  // closed through this pair.
  if (!IsOptionUICanControl) return;
  GameController::instance().IsGamePaused = true;
  if (OptionUI) {
    if (auto* options = OptionUI->Get<OptionController>()) options->UpdateSlider();
    OptionUI->SetActive(true);
  }
  if (SayDialog* say = Say(); say && say->visible()) {
    say->writer().Pause();
    // With the input off, touches meant for the panel do not also advance the paused dialogue.
    if (auto* input = saydialog->Get<DialogInput>()) input->SetEnabled(false);
  }
  if (MenuDialog* menu = Menu()) {
    // Read before hiding, since afterwards it would be false in every case. A menu that was closed
    // at the pause therefore stays closed on resuming.
    m_MenuDialogState = menu->visible();
    menu->SetVisible(false);
  }
}

void LevelController::OnGameStart() {
  if (!IsOptionUICanControl) return;
  if (SayDialog* say = Say(); say && say->visible()) {
    say->writer().Resume();
    if (auto* input = saydialog->Get<DialogInput>()) input->SetEnabled(true);
  }
  GameController::instance().IsGamePaused = false;
  if (MenuDialog* menu = Menu()) menu->SetVisible(m_MenuDialogState);
  if (mainflow) mainflow->SetEnabled(true);
  SetOptionUINotActive();
}

void LevelController::SetOptionUINotActive() {
  if (OptionUI) OptionUI->SetActive(false);
}

void LevelController::BackToTitle() {
  // The flag belongs to GameController, not to this level, so leaving from the open panel would
  // otherwise carry the pause into the title scene.
  GameController::instance().IsGamePaused = false;
  Application::Current().LoadScene("Title");
}

void LevelController::NextLevel() {
  std::string next = NextScene();
  // A controller that does not override NextScene gets the error and stays in its current scene.
  if (next.empty()) {
    log::Error(object().Path() + ": this level has no next scene");
    return;
  }
  Application::Current().LoadScene(next);
}

void LevelController::LocalazationHandle() {
  if (mainflow) mainflow->SetStringVariable("Language", Localisation::Get().language());
}

}  // namespace sg
