// Thirty achievements for the level results, endings and extra deeds of all four chapters.
// A manager in a scene checks the rules each frame and unlocks at most one every 5 s; a pop-up
// slides in to announce it. The scene "Achievement" lists them on four chapter pages.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace sg {

class Flowchart;
class GameController;
class UIImage;

// Whether achievement `id`'s rule holds for this state (only asked while it is locked).
bool AchievementRuleHolds(GameController& gc, int id);
// The first and last id on each chapter's page.
struct AchievementPage {
  int first, last;
};
inline constexpr AchievementPage kAchievementPages[4] = {{0, 12}, {13, 15}, {16, 19}, {20, 29}};

class AchievementManager : public Component {
 public:
  static void Describe(Schema<AchievementManager>& s);
  void Update() override;
  void UnlockAchievement(int id);
  bool IsPortrait = false;
  float LastTimeAchieve = 0;
};

class AchievementPopUpWindow : public Component {
 public:
  static void Describe(Schema<AchievementPopUpWindow>& s);
  void Init(int id);
  void MoveWindow(float x);
  void KillSelf();
  std::vector<std::string> AchievementSprites;  // one picture per id
  Ref<Object> window;
  bool IsLandScape = true;

 private:
  Routine Slide();
  float WindowX() const;
};

class AchievementDisplay : public Component {
 public:
  static void Describe(Schema<AchievementDisplay>& s);
  void OnEnable() override { Init(); }
  void Init();
  void ButtonPressed(int chapter);
  void OnCloseButton();
  void BackToTitle();
  void LocalazationHandle();

  Ref<Object> Obj_Chapter1, Obj_Chapter2, Obj_Chapter3, Obj_Chapter4;
  std::vector<Ref<Object>> Achievements;
  std::vector<std::string> Achievement_sprites_on, Achievement_sprites_off;
  std::string Achievement_BgSprite_on, Achievement_BgSprite_off;
  Ref<Object> Button_Chapter1, Button_Chapter2, Button_Chapter3, Button_Chapter4;
  Ref<Object> Reborn_Chpater1, Reborn_Chpater2, Reborn_Chpater3, Reborn_Chpater4;
  std::string ButtonSprite_Chapter1_Active, ButtonSprite_Chapter1_InActive,
      ButtonSprite_Chapter2_Active, ButtonSprite_Chapter2_InActive, ButtonSprite_Chapter3_Active,
      ButtonSprite_Chapter3_InActive, ButtonSprite_Chapter4_Active, ButtonSprite_Chapter4_InActive;
  Ref<Flowchart> mainflow;
  bool Inited = false;
  int selectedChapter = 1;
  Color ButtonColor_selected{1, 1, 1, 1}, ButtonColor_unselected{0.5f, 0.5f, 0.5f, 1};
  bool IsWaiting = false;

 private:
  void Select(int chapter);
};

}  // namespace sg
