// What every chapter-4 scene shares. The son's story is told in portrait, in small rooms: he
// looks around a little as the phone tilts, and when the level allows it he turns (tilting far
// enough, or pressing the on-screen turn button on a phone without a gyroscope) to the second
// view, where one of his parents is. The controller stages every spoken line itself, in talk
// bubbles, opens its own option panel and ends the level with a fade to black.
//
// A level derives from Chapter4Level and adds only its own: its numbers (the look-around's
// thresholds, the turn's speed), its set-up, its main routine after the common opening, what
// happens when the camera faces the second view, and its end. Every timed step is a routine.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace sg {

class AudioSource;

// How far the camera follows the gyroscope, and when and how fast it turns. The sums are the
// gyroscope's rates added once per frame as read.
struct LookNumbers {
  float yawThreshold = 30, yawDivisor = 6;  // the yaw sum that reaches the most the camera yaws
  float pitchThreshold = 45, pitchDivisor = 15;
  float turnThreshold = 60;  // the yaw sum beyond its base that turns to the second view
  float turnSpeed = 30;      // degrees per second
};

// The camera's look-around for the gyroscope's sums, in degrees: x the pitch, y the yaw. Each is
// the sum over its divisor, held at the threshold's value beyond it.
glm::vec2 LookAngles(float yawSum, float pitchSum, const LookNumbers& look);

// The rotation `maxDegrees` further from `from` towards `to`; `to` itself once the rest of the
// way is within the step, so that a turn stepped by any frame times ends exactly on its target.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

class Chapter4Level : public Component {
 public:
  static void Describe(Schema<Chapter4Level>& s);

  Ref<Object> AllBlackUI;          // full-screen black cover, faded by its canvas group
  Ref<Object> AllWhiteUI;          // the white of a camera flash
  Ref<Object> TextUI;              // the level's title card
  Ref<Object> OptionUi;            // the option panel, shown or hidden
  glm::vec3 cameraPos2{0, 65, 0};  // the camera's Euler angles facing the second view

  float mGyroRotationX = 0, mGyroRotationY = 0;  // the gyroscope's yaw and pitch sums
  float mGyroRotationX_TurnBase = 0;             // the yaw sum when turning became possible
  bool IsMoveByGyro = false;
  bool IsCanTurn = false;
  bool isTurnButtonOn = false;
  bool IsGaming = true;  // false while the option panel is open
  Ref<Object> TurnHelper, TurnUpButton, TurnRightButton;

  void Start() override;
  void Update() override;

  void defaultStart();
  virtual void gyroInit();
  virtual void SpecialStart() {}
  virtual Routine MainHandle();

  void UpdateCamera();
  // Turns to the second view, plays what the level shows there, and (for levels that turn
  // back) turns back to the first and lets the player look around again.
  Routine RotateCameraToPos(glm::quat from, glm::quat to);
  void UpdateGyroPos();

  void OnButtonTurn();
  void OnOptionButton();
  void OnCloseOptionButton();
  void OnButtonBackToTitle();

  // One line in a bubble: in, three seconds, out, a breath.
  Routine Talk(Object* bubble, std::string str);

  Routine AllBlackFadeTo(float targetalpha, float time);
  void AllBlackFadeIn();
  void AllBlackFadeOut();
  Routine AllWhiteFadeTo(float targetalpha, float time);
  Routine TextUIFadeTo(float targetalpha, float time);
  void TextUIFadeIn();
  void TextUIFadeOut();
  Routine UIGroupFadeTo(Object* obj, float targetalpha, float time);
  void UIGroupAlphaUpdate(Object* obj, float alpha);
  Routine FadeInSprite(Object* obj, float time);
  Routine FadeOutSprite(Object* obj, float time);
  void SpriteSetNoColor(Object* obj);
  Routine TextMeshFadeIn(Object* obj, float time);
  Routine TextMeshFadeOut(Object* obj, float time);
  Routine MeshFadeIn(Object* obj, float time);
  Routine MeshFadeOut(Object* obj, float time);
  void MeshSetTrans(Object* obj, float trans);
  Routine FadeMusic(AudioSource* music, float targetVolume, float time = 1);

 protected:
  LookNumbers look;
  // The chapter menu fades its panels in and out as buttons: a panel fading out stops taking
  // touches at once, one faded in takes them again. The levels' fades leave touches alone.
  bool fadesManageInput = false;

  // Whether the level looks around and turns (the menu does not).
  virtual bool LooksAround() const { return true; }
  // The opening every level's MainHandle awaits first: the black lifts, the look-around and the
  // level's input come on, the title card goes.
  Routine Opening();
  virtual void EnableInput() {}
  // The level's own per-frame steps, after the camera's.
  virtual void LevelUpdate() {}
  // The turn button the level shows while turning is possible.
  virtual Object* TurnButton() const { return TurnRightButton.get(); }
  // Allows or stops the turn; allowing takes the yaw sum as the base the turn is measured from.
  void SetCanTurn(bool on);
  // Steps at the moment the turn begins (a level drops what the finger holds, say).
  virtual void OnTurnBegins() {}
  // The turn itself, started when it fires: RotateCameraToPos, unless the level stages a turn
  // of its own (with steps before the camera moves, say).
  virtual Routine StageTurn(glm::quat from, glm::quat to) { return RotateCameraToPos(from, to); }
  // What the level shows facing the second view; the camera turns back when it ends.
  virtual Routine Facing();
  virtual bool TurnsBack() const { return true; }
  // Steps once the camera is back and the look-around on again.
  virtual void OnTurnedBack() {}
  // The level's end: the level has written its results; saves, goes black, loads `next`.
  Routine LevelEnd(std::string next);
  // Turns the camera from one rotation to another at the level's turn speed, landing exactly.
  Routine TurnCameraTo(glm::quat from, glm::quat to);

  Transform* CameraTransform() const;

 private:
  Routine GroupFade(Object* obj, float targetalpha, float time, bool manageInput);
  Routine TintFade(Object* obj, glm::vec4 target, float time, bool alphaOnly);
};

}  // namespace sg
