// Age fifteen, his desk: four homework questions on the sheet in front of him, answered on a
// panel of four buttons. After the second his father goes out and tells him to look out of the
// window now and then; from the third on, while a question waits, he may look up (tilt the
// phone up, or press the turn-up button) and see the park, where his father walks slowly by
// and waves. Then back to the same question. Nobody fails: the level always goes on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/chapter4/chapter4_level.h"

namespace sg {

class AudioSource;

// One homework question: its title, its text and its four options, the right one's index.
struct HomeworkQuestion {
  const char* title;
  const char* text;
  std::array<const char*, 4> options;
  int right;
};
extern const std::array<HomeworkQuestion, 4> kHomework;

class LevelCtrl4_3 : public Chapter4Level {
 public:
  static void Describe(Schema<LevelCtrl4_3>& s);
  LevelCtrl4_3();

  Ref<Object> LeftTalkBubble, MyTalkBubble;  // the father's and the son's bubbles
  std::vector<Ref<Object>> QuestionOptions;  // the four option buttons, each with a child "Text"
  Ref<Object> QuestionOptionsCanvas;         // the answer panel, faded by its canvas group
  Ref<Object> Mark_Right, Mark_Wrong;        // the tick and the cross beside the chosen option
  Ref<Object> QuestionNumber, QuestionText;  // the sheet's title and body
  Ref<AudioSource> SE_Yes, SE_No, SE_Park;
  // His father in the park below, walking by: switched on as the son looks up.
  Ref<Object> FatherOutside;

  glm::vec3 cameraPos1{0};  // the desk view's Euler angles, as the scene set the camera
  float mGyroRotationY_TurnBase = 0;
  int RightAnswer = 0, PlayerAnswer = 0;
  bool IsWaitingAnswer = false;
  bool IsAllAnswerRight = true;

  void Update() override;
  void SpecialStart() override;
  Routine MainHandle() override;

  void UpdateCamera();
  Routine RotateCameraToPos(glm::quat from, glm::quat to);
  Routine UpdateQuestion(std::string titleStr, std::string QuestionStr);
  Routine ShowQuestion(std::array<std::string, 4> options);
  Routine WaitForPlayerAnswerQuestion(std::array<std::string, 4> options);
  void OnChooseButton(int id);
  Routine LeftFatherTalk(std::string str) { return Talk(LeftTalkBubble.get(), std::move(str)); }
  Routine MyTalk(std::string str) { return Talk(MyTalkBubble.get(), std::move(str)); }
  // The park's volume to `targetVolume` within about a second, ending near enough the target
  // or when the second is up, so that a rounding remainder never holds it.
  Routine FadeMusic(AudioSource* music, float targetVolume);

 protected:
  Object* TurnButton() const override { return TurnUpButton.get(); }

 private:
  Routine Ask(const HomeworkQuestion& q);
  void SetPanelInput(bool on);
  void PlaceMark(Object* mark, Object* option);
};

}  // namespace sg
