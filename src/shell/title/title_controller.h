// The title: a small state machine that decides which buttons answer. From the title the player
// opens the level selection, the options, the hint, the credits, the album, the achievements or
// chapter 4; chapters 2 and 3 open behind the endings of the chapter before and list the levels
// reached. Scene loads go through the title's story: the block "StoryStart" plays the leave
// transition and calls LoadScene when it is done.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_loader.h"

namespace sg {

class Flowchart;
class UIText;

enum class TitleState {
  Title = 0,
  LevelSelect = 1,
  Option = 2,
  Cast = 3,
  Wait = 4,
  SceneSelect = 5,
  Hint = 6
};

class TitleController : public Component {
 public:
  static void Describe(Schema<TitleController>& s);
  void Awake() override;
  void Start() override;

  // ---- Buttons of the title
  void GameStartButton();
  void OptionButton();
  void OnHintButton();
  void CastButton();
  void AlbumButton();
  void AchievementButton();
  void ExtraButton();
  void ExitGameButton();
  void Story1Start();
  void Story2Start();
  void Story3Start();
  void SelectSceneHanlder(Object* button);
  void MySceneStart(std::string scene);
  void LoadScene();
  void BackToTitle();
  void OnHintNextButton();
  void OnHintYesButton();
  void OnHintNoButton();
  void LocalazationHandle();
  void OnLanguageChanged();
  void UIFadeIn(Object* target);

  // ---- Account pages of the options
  void InitPersonalInfo();
  void OnPersonalInfoButton();
  void OnPersonalQuitButton();
  void OnAttributionButton();
  void OnAttributionQuitButton();
  void OnPolicyContractButton();
  void OnDeleteAccountButtonOn();
  void OnChangePermissionButton();
  void OnLogoutButton();
  void OnPrivacyAssistButton();

  int languageid = 0;
  TitleState titlestate = TitleState::Title;
  Ref<Object> UI_Option, UI_LevelSelect, UI_Cast;
  Ref<Object> UI_DeleteAccount, UI_PolicyContract, UI_PersonalInfo, UI_Attribution;
  // The endings board: a lit and an unlit object per ending, and per chapter all collected.
  Ref<Object> Chapter1_Ending1_UI_On, Chapter1_Ending1_UI_Off, Chapter1_Ending2_UI_On,
      Chapter1_Ending2_UI_Off, Chapter1_Ending3_UI_On, Chapter1_Ending3_UI_Off;
  Ref<Object> Chapter2_Ending1_UI_On, Chapter2_Ending1_UI_Off, Chapter2_Ending2_UI_On,
      Chapter2_Ending2_UI_Off, Chapter2_Ending3_UI_On, Chapter2_Ending3_UI_Off;
  Ref<Object> Chapter3_Ending1_UI_On, Chapter3_Ending1_UI_Off, Chapter3_Ending2_UI_On,
      Chapter3_Ending2_UI_Off;
  Ref<Object> Chapter1_AllCollect_On, Chapter1_AllCollect_Off, Chapter2_AllCollect_On,
      Chapter2_AllCollect_Off, Chapter3_AllCollect_On, Chapter3_AllCollect_Off;
  Ref<Object> Chapter2_SceneSelectObj, Chapter2_SceneButtonContainer;
  std::vector<Ref<Object>> Chapter2_SceneButtons;
  Ref<Object> Chapter3_SceneSelectObj, Chapter3_SceneButtonContainer;
  std::vector<Ref<Object>> Chapter3_SceneButtons;
  TemplateRef PleasePlayStoryFirst;
  Ref<Object> HintButton, HintContainer, HintUI, HintUI1, HintUI2;
  Ref<Object> UserImageObj;
  Ref<UIText> UserNameObj;
  Ref<Object> PagePersonalInfo, PageAccountLogouted;
  std::vector<Ref<Object>> Hints;
  int hintId = 0;
  Color mcolorclear{1, 1, 1, 0};
  int language_id = 0;
  std::string scenename;
  Ref<Flowchart> flowchart;

 private:
  bool In(TitleState s) const { return titlestate == s; }
  void SetUpEndingsBoard();
  void ShowLevelList(int chapter, int reached);
  void PleasePlayFirst(const std::string& key);
  void InitHintUI();
  void ShowHint();
  Routine Logout();
};

}  // namespace sg
