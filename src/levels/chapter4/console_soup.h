// Age ten, on the sofa, the handheld console in his hands: its screen plays the little platformer
// (the old cat climbing falling platforms to a star), its frame carries the buttons. The first
// press brings his mother's visit: ten quiet seconds, then she calls him to the soup, he answers
// without looking up, and for five seconds he may turn to her while she stands there. If he does
// not, she leaves the bowl and goes; he may still turn and drink it. Winning or losing the game
// ends the level.
//
// The console's buttons are read every frame, as fingers on them (a ray from the camera through
// each touch, matched by the collider's name) and as keys: a held key is a finger on its button.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "levels/chapter4/chapter4_level.h"

namespace sg {

class Input;
class SimplePlayerInput;

// What the console's buttons hold in one frame. `pauseBegan`: a finger came down on the pause
// button (or its key went down) this frame.
struct ConsoleHits {
  glm::vec2 direction{0, 0};
  bool a = false, b = false, start = false, select = false;
  bool pauseBegan = false;
  bool any = false;
};

// Adds one hit of the collider named `name` to the frame's hits; false for a name that is not
// one of the console's buttons. Raises "OnPause" (a pause that began) and "OnButton".
bool AddConsoleHit(ConsoleHits& hits, const std::string& name, bool began);

class LevelCtrl4_2 : public Chapter4Level {
 public:
  static void Describe(Schema<LevelCtrl4_2>& s);
  LevelCtrl4_2();

  Ref<Object> LeftTalkBubble, RightTalkBubble, MyTalkBubble;
  Ref<SimplePlayerInput> playerinput;
  Ref<Object> Mother1, Mother2;  // she, as she stands in the room to his right
  // The bowl. While it is drunk it fades out and back; a child "Full" gives way to a child
  // "Empty" while it is out of sight, when the scene gives it both.
  Ref<Object> Soup;
  Ref<Object> Button_Direction;  // the pad, its animator's states "Idle", "Left", "Right"
  Ref<Object> Button_A, Button_B, Button_Start, Button_Select;

  bool IsCanTouch = false;
  bool IsButtonPressed = false;
  bool IsTurned = false;
  bool IsMotherHere = true;
  bool IsButtonA = false, IsButtonB = false, IsButtonSelect = false, IsButtonStart = false;
  glm::vec2 ButtonDirection{0, 0};
  glm::vec3 ButtonAOriginPos{0}, ButtonBOriginPos{0}, ButtonStartOriginPos{0},
      ButtonSelectOriginPos{0};

  void gyroInit() override;
  void SpecialStart() override;
  Routine MainHandle() override;
  void TouchUpdate();
  void ButtonUpdate();
  Routine StartTalkHandle();
  void OnGameOver();
  void OnGameClear();
  Routine NextLevel(bool IsClear);
  Routine LeftMotherTalk(std::string str) { return Talk(LeftTalkBubble.get(), std::move(str)); }
  Routine RightMotherTalk(std::string str) { return Talk(RightTalkBubble.get(), std::move(str)); }
  Routine MyTalk(std::string str) { return Talk(MyTalkBubble.get(), std::move(str)); }

 protected:
  void EnableInput() override { IsCanTouch = true; }
  void LevelUpdate() override;
  void OnTurnBegins() override {
    IsTurned = true;
    motherWasHere_ = IsMotherHere;
  }
  Routine Facing() override;
  void OnTurnedBack() override;

 private:
  // The frame's hits of the fingers on the console, and of the keys held for its buttons.
  void ReadTouches(ConsoleHits& hits);
  void ReadKeys(ConsoleHits& hits);
  void AllowTurn(bool on);
  void ShowEmptyBowl();
  // Whether she still stood there when the turn began: the window may close while he turns.
  bool motherWasHere_ = true;
};

}  // namespace sg
