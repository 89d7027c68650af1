/*
 * Runs the title menu as a small state machine: titlestate names the page in use, and the page
 * buttons are tied to the state they belong to. Progress kept in GameController decides the ending
 * lamps, the hint button and which chapters and levels open. Leaving for another scene takes two
 * steps: MySceneStart stores the name and runs the flowchart block "StoryStart", and LoadScene
 * loads the stored name when it is called. A language change is passed on to the flowchart through
 * its "Language" variable.
 */
#include "shell/title/title_controller.h"

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "core/music.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"
#include "engine/scene/host.h"
#include "engine/scene/log.h"
#include "engine/scene/tint.h"
#include "engine/story/flowchart.h"
#include "engine/story/localisation.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_text.h"

namespace sg {

void TitleController::Describe(Schema<TitleController>& s) {
  using T = TitleController;
  s.Field("UI_Option", &T::UI_Option);
  s.Field("UI_LevelSelect", &T::UI_LevelSelect);
  s.Field("UI_Cast", &T::UI_Cast);
  s.Field("UI_DeleteAccount", &T::UI_DeleteAccount);
  s.Field("UI_PolicyContract", &T::UI_PolicyContract);
  s.Field("UI_PersonalInfo", &T::UI_PersonalInfo);
  s.Field("UI_Attribution", &T::UI_Attribution);
  s.Field("Chapter1_Ending1_UI_On", &T::Chapter1_Ending1_UI_On);
  s.Field("Chapter1_Ending1_UI_Off", &T::Chapter1_Ending1_UI_Off);
  s.Field("Chapter1_Ending2_UI_On", &T::Chapter1_Ending2_UI_On);
  s.Field("Chapter1_Ending2_UI_Off", &T::Chapter1_Ending2_UI_Off);
  s.Field("Chapter1_Ending3_UI_On", &T::Chapter1_Ending3_UI_On);
  s.Field("Chapter1_Ending3_UI_Off", &T::Chapter1_Ending3_UI_Off);
  s.Field("Chapter1_AllCollect_On", &T::Chapter1_AllCollect_On);
  s.Field("Chapter1_AllCollect_Off", &T::Chapter1_AllCollect_Off);
  s.Field("Chapter2_Ending1_UI_On", &T::Chapter2_Ending1_UI_On);
  s.Field("Chapter2_Ending1_UI_Off", &T::Chapter2_Ending1_UI_Off);
  s.Field("Chapter2_Ending2_UI_On", &T::Chapter2_Ending2_UI_On);
  s.Field("Chapter2_Ending2_UI_Off", &T::Chapter2_Ending2_UI_Off);
  s.Field("Chapter2_Ending3_UI_On", &T::Chapter2_Ending3_UI_On);
  s.Field("Chapter2_Ending3_UI_Off", &T::Chapter2_Ending3_UI_Off);
  s.Field("Chapter2_AllCollect_On", &T::Chapter2_AllCollect_On);
  s.Field("Chapter2_AllCollect_Off", &T::Chapter2_AllCollect_Off);
  s.Field("Chapter3_Ending1_UI_On", &T::Chapter3_Ending1_UI_On);
  s.Field("Chapter3_Ending1_UI_Off", &T::Chapter3_Ending1_UI_Off);
  s.Field("Chapter3_Ending2_UI_On", &T::Chapter3_Ending2_UI_On);
  s.Field("Chapter3_Ending2_UI_Off", &T::Chapter3_Ending2_UI_Off);
  s.Field("Chapter3_AllCollect_On", &T::Chapter3_AllCollect_On);
  s.Field("Chapter3_AllCollect_Off", &T::Chapter3_AllCollect_Off);
  s.Field("Chapter2_SceneSelectObj", &T::Chapter2_SceneSelectObj);
  s.Field("Chapter2_SceneButtonContainer", &T::Chapter2_SceneButtonContainer);
  s.Field("Chapter3_SceneSelectObj", &T::Chapter3_SceneSelectObj);
  s.Field("Chapter3_SceneButtonContainer", &T::Chapter3_SceneButtonContainer);
  s.Field("PleasePlayStoryFirst", &T::PleasePlayStoryFirst);
  s.Field("HintButton", &T::HintButton);
  s.Field("HintContainer", &T::HintContainer);
  s.Field("HintUI", &T::HintUI);
  s.Field("HintUI1", &T::HintUI1);
  s.Field("HintUI2", &T::HintUI2);
  s.Field("UserImageObj", &T::UserImageObj);
  s.Field("UserNameObj", &T::UserNameObj);
  s.Field("PagePersonalInfo", &T::PagePersonalInfo);
  s.Field("PageAccountLogouted", &T::PageAccountLogouted);
  s.Field("mcolorclear", &T::mcolorclear);
  s.Operation("GameStartButton", &T::GameStartButton);
  s.Operation("OptionButton", &T::OptionButton);
  s.Operation("OnHintButton", &T::OnHintButton);
  s.Operation("CastButton", &T::CastButton);
  s.Operation("AlbumButton", &T::AlbumButton);
  s.Operation("AchievementButton", &T::AchievementButton);
  s.Operation("ExtraButton", &T::ExtraButton);
  s.Operation("ExitGameButton", &T::ExitGameButton);
  s.Operation("SelectSceneHanlder", &T::SelectSceneHanlder);
  s.Operation("MySceneStart", &T::MySceneStart);
  s.Operation("LoadScene", &T::LoadScene);
  s.Operation("BackToTitle", &T::BackToTitle);
  s.Operation("OnHintNextButton", &T::OnHintNextButton);
  s.Operation("OnHintYesButton", &T::OnHintYesButton);
  s.Operation("OnHintNoButton", &T::OnHintNoButton);
  s.Operation("LocalazationHandle", &T::LocalazationHandle);
  s.Operation("UIFadeIn", &T::UIFadeIn);
  s.Operation("OnPersonalInfoButton", &T::OnPersonalInfoButton);
  s.Operation("OnPersonalQuitButton", &T::OnPersonalQuitButton);
  s.Operation("OnAttributionButton", &T::OnAttributionButton);
  s.Operation("OnAttributionQuitButton", &T::OnAttributionQuitButton);
  s.Operation("OnPolicyContractButton", &T::OnPolicyContractButton);
  s.Operation("OnDeleteAccountButtonOn", &T::OnDeleteAccountButtonOn);
  s.Operation("OnChangePermissionButton", &T::OnChangePermissionButton);
  s.Operation("OnLogoutButton", &T::OnLogoutButton);
  s.Operation("OnPrivacyAssistButton", &T::OnPrivacyAssistButton);
  // These are the two blocks run from this class, in MySceneStart and OnLanguageChanged; the names
  // here and there must stay the same.
  s.RunsBlocks({"StoryStart", "UpdateLanguage"});
}

void TitleController::Awake() {
  // A title entered in portrait turns back to landscape, either way up.
  auto& host = Application::Current().host();
  if (host.orientation() == Orientation::Portrait) host.SetOrientation(Orientation::Landscape);
}

void TitleController::Start() {
  // The flowchart is looked up on this same object. It may be missing, so each use below tests it.
  flowchart = Ref<Flowchart>(object().Get<Flowchart>());
  // The three stories are started by named events rather than bound operations, so these names
  // must match those the events are raised with.
  MyEventManager::StartListening("Story1", Listen(this, &TitleController::Story1Start));
  MyEventManager::StartListening("Story2", Listen(this, &TitleController::Story2Start));
  MyEventManager::StartListening("Story3", Listen(this, &TitleController::Story3Start));
  auto& gc = GameController::instance();
  // The table gets the stored language before anything on the title looks up a text.
  Localisation::Get().SetLanguage(gc.language);
  gc.UnLockAlbum(1, 0);
  SetUpEndingsBoard();
  // Child order is level order: the first child becomes entry 0, which ShowLevelList treats as
  // level 1. The lists are filled once here, and a missing container leaves its list empty.
  for (auto [container, buttons] :
       {std::pair{&Chapter2_SceneButtonContainer, &Chapter2_SceneButtons},
        std::pair{&Chapter3_SceneButtonContainer, &Chapter3_SceneButtons}})
    if (*container)
      for (auto& child : (*container)->children()) buttons->emplace_back(child.get());
  InitPersonalInfo();
  MyEventManager::StartListening("LanguageChanged",
                                 Listen(this, &TitleController::OnLanguageChanged));
  // Either the second or the third ending of chapter 1 counts; the first alone does not.
  // Story2Start uses the same test to open chapter 2.
  bool goodSeen = gc.Chapter1_Ending[1] || gc.Chapter1_Ending[2];
  // A count of 1 keeps the button hidden and 2 shows it, as long as neither of those endings has
  // been seen. This is worked out once per visit to the title.
  if (HintButton) HintButton->SetActive(gc.Chapter1BECount > 1 && !goodSeen);
  if (HintContainer)
    for (UIText* t : HintContainer->GetAllInChildren<UIText>(true))
      Hints.emplace_back(&t->object());
  auto& music = MyMusicManager::instance();
  // Music that is already playing goes on without a restart; otherwise it is started, provided
  // there is a source with a clip.
  if (!music.IsPlaying() && music.source() && music.source()->clip) music.source()->Play();
}

void TitleController::SetUpEndingsBoard() {
  auto& gc = GameController::instance();
  // Each lamp is a pair of objects of which one is shown and the other hidden, so a change must
  // always set both. Either may be unset.
  auto lamp = [](Ref<Object>& on, Ref<Object>& off, bool seen) {
    if (on) on->SetActive(seen);
    if (off) off->SetActive(!seen);
  };
  lamp(Chapter1_Ending1_UI_On, Chapter1_Ending1_UI_Off, gc.Chapter1_Ending[0]);
  lamp(Chapter1_Ending2_UI_On, Chapter1_Ending2_UI_Off, gc.Chapter1_Ending[1]);
  lamp(Chapter1_Ending3_UI_On, Chapter1_Ending3_UI_Off, gc.Chapter1_Ending[2]);
  // Lit only by the full set: endings 1 and 3 without ending 2 leave the off picture showing.
  lamp(Chapter1_AllCollect_On, Chapter1_AllCollect_Off,
       gc.Chapter1_Ending[0] && gc.Chapter1_Ending[1] && gc.Chapter1_Ending[2]);
  lamp(Chapter2_Ending1_UI_On, Chapter2_Ending1_UI_Off, gc.Chapter2_Ending[0]);
  lamp(Chapter2_Ending2_UI_On, Chapter2_Ending2_UI_Off, gc.Chapter2_Ending[1]);
  lamp(Chapter2_Ending3_UI_On, Chapter2_Ending3_UI_Off, gc.Chapter2_Ending[2]);
  lamp(Chapter2_AllCollect_On, Chapter2_AllCollect_Off,
       gc.Chapter2_Ending[0] && gc.Chapter2_Ending[1] && gc.Chapter2_Ending[2]);
  lamp(Chapter3_Ending1_UI_On, Chapter3_Ending1_UI_Off, gc.Chapter3_Ending[0]);
  lamp(Chapter3_Ending2_UI_On, Chapter3_Ending2_UI_Off, gc.Chapter3_Ending[1]);
  // Chapter 3 has two endings on the board, so two complete it.
  lamp(Chapter3_AllCollect_On, Chapter3_AllCollect_Off,
       gc.Chapter3_Ending[0] && gc.Chapter3_Ending[1]);
}

void TitleController::GameStartButton() {
  if (!In(TitleState::Title)) return;
  // The state changes before the panel appears, so a second press no longer finds the title state.
  titlestate = TitleState::LevelSelect;
  UIFadeIn(UI_LevelSelect.get());
}

void TitleController::OptionButton() {
  if (!In(TitleState::Title)) return;
  titlestate = TitleState::Option;
  if (UI_Option) UI_Option->SetActive(true);
}

void TitleController::OnHintButton() {
  if (!In(TitleState::Title)) return;
  titlestate = TitleState::Hint;
  // The panel is reset before it is shown, so nothing from an earlier visit appears.
  InitHintUI();
  if (HintUI) HintUI->SetActive(true);
}

void TitleController::CastButton() {
  if (!In(TitleState::Title)) return;
  titlestate = TitleState::Cast;
  UIFadeIn(UI_Cast.get());
}

void TitleController::AlbumButton() {
  if (In(TitleState::Title)) MySceneStart("Album");
}
void TitleController::AchievementButton() {
  if (In(TitleState::Title)) MySceneStart("Achievement");
}
void TitleController::ExtraButton() {
  if (In(TitleState::Title)) MySceneStart("Chapter4_First");
}
void TitleController::ExitGameButton() { Application::Current().Quit(); }

void TitleController::Story1Start() {
  if (In(TitleState::LevelSelect)) MySceneStart("Level1");
}

// Passes three gates in turn: the level page must be open, chapter 1 must have reached its second
// or third ending, and then the furthest level decides between starting at once and showing the
// list.
void TitleController::Story2Start() {
  if (!In(TitleState::LevelSelect)) return;
  auto& gc = GameController::instance();
  // A refusal leaves the state at LevelSelect, so another story can be picked straight away.
  if (!gc.Chapter1_Ending[1] && !gc.Chapter1_Ending[2])
    return PleasePlayFirst("Title.PlayStory1First");
  // Reset only once the chapter opens; a refused attempt keeps the count that the hint button
  // depends on.
  gc.Chapter1BECount = 0;
  // With no level reached there is nothing to choose from, so the first scene starts without a
  // list.
  if (gc.Chapter2_MaxLevel == 0) return MySceneStart("Level2-1");
  ShowLevelList(2, gc.Chapter2_MaxLevel);
}

void TitleController::Story3Start() {
  if (!In(TitleState::LevelSelect)) return;
  auto& gc = GameController::instance();
  gc.InitLevel3Data();  // whether or not the chapter opens
  // Any one of the three endings of chapter 2 is enough here, unlike the test for chapter 2, where
  // the first ending does not count.
  if (!gc.Chapter2_Ending[0] && !gc.Chapter2_Ending[1] && !gc.Chapter2_Ending[2])
    return PleasePlayFirst("Title.PlayStory2First");
  gc.Chapter1BECount = 0;
  if (gc.Chapter3_MaxLevel == 0) return MySceneStart("Level3-1");
  ShowLevelList(3, gc.Chapter3_MaxLevel);
}

// Expects chapter 2 or 3; any value but 2 is treated as 3. With reached = 3 and five buttons,
// entries 0 to 2 are shown and 3 and 4 hidden. A value above the number of buttons shows them all.
void TitleController::ShowLevelList(int chapter, int reached) {
  auto& buttons = chapter == 2 ? Chapter2_SceneButtons : Chapter3_SceneButtons;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->SetActive(reached >= int(i) + 1);
  // From here SelectSceneHanlder takes the presses. The level page stays active behind the list,
  // and BackToTitle closes both.
  titlestate = TitleState::SceneSelect;
  if (auto& panel = chapter == 2 ? Chapter2_SceneSelectObj : Chapter3_SceneSelectObj)
    panel->SetActive(true);
}

// The text is set on the new copy, so the template keeps its own. The copy hangs under the level
// page and is hidden along with it.
void TitleController::PleasePlayFirst(const std::string& key) {
  if (!PleasePlayStoryFirst || !UI_LevelSelect) return;
  Object* notice = Instantiate(*PleasePlayStoryFirst.t, UI_LevelSelect.get());
  if (!notice) return;
  if (auto* text = notice->GetInChildren<UIText>(true))
    text->SetText(Localisation::Get().Text(key));
}

// The button object's name is the scene name, so renaming a button in the scene changes what it
// loads.
void TitleController::SelectSceneHanlder(Object* button) {
  if (In(TitleState::SceneSelect) && button) MySceneStart(button->name());
}

// The Wait state comes first, so that further presses meet none of the states the menu buttons ask
// for. The name has to be stored before the block runs, because LoadScene takes no argument and
// reads it from scenename.
void TitleController::MySceneStart(std::string scene) {
  titlestate = TitleState::Wait;
  scenename = std::move(scene);
  if (flowchart) flowchart->ExecuteBlock("StoryStart");
}

void TitleController::LoadScene() { Application::Current().LoadScene(scenename); }

// Works from any state. CastController also calls it when the credits reach their end, and hiding
// UI_Cast then lets the next opening start a new roll through OnEnable. The hint panel isn't in
// the list; OnHintNoButton closes it.
void TitleController::BackToTitle() {
  titlestate = TitleState::Title;
  for (auto* panel :
       {&UI_Option, &UI_LevelSelect, &UI_Cast, &Chapter2_SceneSelectObj, &Chapter3_SceneSelectObj})
    if (*panel) (*panel)->SetActive(false);
}

// Brings the hint page back to its opening question: HintUI1 is shown and every hint is hidden
// until OnHintYesButton. With hintId at 0, each visit begins with the first hint.
void TitleController::InitHintUI() {
  hintId = 0;
  for (auto& h : Hints)
    if (h) h->SetActive(false);
  if (HintUI1) HintUI1->SetActive(true);
  if (HintUI2) HintUI2->SetActive(false);
}

void TitleController::ShowHint() {
  // Goes through all hints rather than just the old and new one, so exactly one is on whatever was
  // showing before, provided hintId is a valid index.
  for (size_t i = 0; i < Hints.size(); ++i)
    if (Hints[i]) Hints[i]->SetActive(int(i) == hintId);
}

void TitleController::OnHintNextButton() {
  if (!In(TitleState::Hint)) return;
  // Wraps round at the end: with three hints the index goes 0, 1, 2, 0. The empty case is taken
  // out first because a modulo by zero is undefined.
  hintId = Hints.empty() ? 0 : (hintId + 1) % int(Hints.size());
  ShowHint();
}

void TitleController::OnHintYesButton() {
  if (!In(TitleState::Hint)) return;
  if (HintUI1) HintUI1->SetActive(false);
  // The right hint is switched on before its panel, so the panel opens with it in place.
  ShowHint();
  if (HintUI2) HintUI2->SetActive(true);
}

void TitleController::OnHintNoButton() {
  if (!In(TitleState::Hint)) return;
  titlestate = TitleState::Title;
  if (HintUI) HintUI->SetActive(false);
}

void TitleController::LocalazationHandle() {
  if (flowchart) flowchart->SetStringVariable("Language", Localisation::Get().language());
}

void TitleController::OnLanguageChanged() {
  // The variable is set before the block runs, so the block can read the new language. A flowchart
  // without that block is accepted and gets just the variable.
  LocalazationHandle();
  if (flowchart && flowchart->HasBlock("UpdateLanguage")) flowchart->ExecuteBlock("UpdateLanguage");
}

// Fades in the graphics that are active when it is called. A target that is inactive at that
// moment gives an empty list and is simply switched on in its own colours.
void TitleController::UIFadeIn(Object* target) {
  if (!target) return;
  struct Faded {
    Ref<Component> graphic;
    glm::vec4 colour;
  };
  // The present tints are collected before any is cleared, as they are the colours the fade must
  // end on.
  std::vector<Faded> faded;
  if (target->activeInHierarchy())
    target->ForEachInTree([&](Object& o) {
      // Hidden parts of the tree are left out and keep their tint.
      if (!o.activeInHierarchy()) return;
      for (UIGraphic* g : o.GetAll<UIGraphic>()) faded.push_back({Ref<Component>(g), g->tint()});
    });
  // Cleared before the target is activated, so no frame shows it in full colour ahead of the fade.
  // The cast can't fail here, as each entry was just made from a live UIGraphic.
  for (auto& f : faded) dynamic_cast<UIGraphic*>(f.graphic.get())->SetTint(mcolorclear);
  target->SetActive(true);
  for (auto& f : faded) {
    auto* g = dynamic_cast<UIGraphic*>(f.graphic.get());
    glm::vec4 from = mcolorclear, to = f.colour;
    // The tween runs on after this function returns and its list is gone, so it captures a Ref and
    // copies of both colours. If the graphic is destroyed during the fade, the cast gives null and
    // the step does nothing.
    Ref<Component> ref = f.graphic;
    // The value runs from 0 to 1 over 0.3 s and blends the two colours: with a start alpha of 0
    // and an end alpha of 1, v = 0.5 gives 0.5, and at 1 the recorded tint is back.
    ValueTo(g->object(), 0.f, 1.f,
            [ref, from, to](float v) {
              if (auto* gg = dynamic_cast<UIGraphic*>(ref.get()))
                gg->SetTint(glm::mix(from, to, v));
            },
            {.time = 0.3s});
  }
}

}  // namespace sg
