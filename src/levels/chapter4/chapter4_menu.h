// The chapter's home, a shelf of the son's years: start or replay one of the six levels, see a
// star on each one whose best result was reached, go back to the title, or (once the call at
// twenty-six has been reached) watch the family photograph. Arriving straight from the call, the
// menu stays hidden and the photograph plays at once.
//
// The menu takes the template's options and fades only: no look-around, no turn. Its panels fade
// as buttons do, so a panel fading out stops taking touches at once.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "levels/chapter4/chapter4_level.h"

namespace sg {

class AudioSource;

enum class MenuState { Menu = 0, Episode = 1, Playing = 2, None = 3 };

class LevelCtrl4_Menu : public Chapter4Level {
 public:
  LevelCtrl4_Menu();
  static void Describe(Schema<LevelCtrl4_Menu>& s);

  Ref<Object> EpisodeButtonContainer;  // episode buttons 1 to 7, each with a child "Star"
  Ref<Object> CanvasEpisode, CanvasMenu, CanvasAllUI;
  Ref<Object> FinalPhoto, BgObjs;
  std::vector<Ref<Object>> EpisodeButtons;
  int state = int(MenuState::Menu);
  glm::vec3 CamPosOrigin{0, 4, 0}, CamPos1{-2.4f, 2.07f, 6}, CamPos2{10.2f, 2.07f, 6},
      CamPos3{18.82f, 3.49f, 6};

  // The sixteen figures of the last picture, hidden until the ending fades one of each in.
  Ref<Object> Mother_Laugh_Pretty_Young, Mother_Laugh_Normal_Old, Mother_Laugh_Normal_Young,
      Mother_Laugh_Pretty_Old, Mother_Smile_Normal_Old, Mother_Smile_Normal_Young,
      Mother_Smile_Pretty_Old, Mother_Smile_Pretty_Young;
  Ref<Object> Father_Laugh_Young, Father_Laugh_Old, Father_Normal_Old, Father_Normal_Young;
  Ref<Object> Me_Laugh, Me_Normal, Girl_Laugh, Girl_Normal;
  // The pieces of the photograph that what he did decides.
  Ref<Object> Photo_Me_Good, Photo_Me_Bad, Photo_Father_Good, Photo_Father_Bad, Photo_Mother_Good,
      Photo_Mother_Bad, Item_Study, Item_Work, Item_GamePad;

  Ref<Object> SubtitleContainer;  // the ending's lines, in order
  Ref<Object> CamObj;             // the rig the ending glides along the years
  Ref<AudioSource> SE_Photo;
  std::vector<Ref<Object>> Subtitles;

  // What the six levels earned, read back from their achievements at start.
  bool isPlayWithDad = false, isGoodStudent = false, isGoodWorker = false, isListenMom = false,
       isListenDad = false, isHelpMom = false, isHonestToGirl = false;

  void SpecialStart() override;
  Routine MainHandle() override;

  void OnStartGame();
  void OnExitGame();
  void OnSelectEpisodeButton(int value);
  void BackToMenu();
  void CameraToPos(int id);

  void InitEpisodeButton();
  void InitEpisodeStars();
  void MenuInit();
  void PhotoInit();
  Routine StartGameHandle();
  Routine ExitGameHandle();
  Routine BackToMenuHandle();
  Routine LoadLevel(int levelid);

  // The family photograph: a seventy-second glide past his years, the lines that what he did
  // chose, the figures that come, and the photo itself only when all five turns were made.
  Routine PhotoHandle();

 protected:
  bool LooksAround() const override { return false; }

 private:
  bool isDadShown = false, isMomShown = false;
  Object* Dad = nullptr;
  Object* Mother = nullptr;
  Object* Girl = nullptr;

  bool InState(MenuState s) const { return state == int(s); }
  Object* Sub(int i) const;
  Routine ShowSub(int i, float time = 1);
  Routine HideSub(int i);
  Routine Say(int i);  // a line that comes, stays four seconds and goes
  void ChooseFigures();
  void StandFarOff();  // the three small at the back of home, well away from him
  void FadeInOnce(Object* figure, bool& shown, float time);
  bool AllFiveTurns() const;
};

}  // namespace sg
