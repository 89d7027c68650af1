// Age twenty-two, home for the summer: lines of digit code come up on his monitor and he types
// them on a keypad against a clock of 180 s, five seconds off for every wrong digit, music in his
// earphones. Once two lines are done his mother, on his right, says her phone has gone quiet.
// He may turn to her (tilting right, or the turn button offered for six seconds): then he takes
// his music down, shows her the volume keys, and the level waits until the player really turns
// the phone's media volume up and then down, while she asks again now and then. Either way the
// level ends as soon as the work is done or the time is up.
#pragma once

#include <string>
#include <vector>

#include "levels/chapter4/chapter4_level.h"
#include "levels/chapter4/media_volume_control.h"

namespace sg {

class AudioSource;
class UISlider;

// The monitor's text for a line with the cursor at `cursor`: what is typed in grey, the rest in
// white; the whole line grey once the cursor reaches its end.
std::string CodeDisplay(const std::string& line, size_t cursor);

class LevelCtrl4_4 : public Chapter4Level {
 public:
  static void Describe(Schema<LevelCtrl4_4>& s);
  LevelCtrl4_4();

  Ref<Object> LeftMyTalkBubble, LeftNpcTalkBubble;     // his and her bubbles at the desk
  Ref<Object> RightMyTalkBubble, RightNpcTalkBubble;   // and facing her
  std::vector<Ref<Object>> QuestionOptions;            // the keypad: element d types digit d
  Ref<Object> QuestionOptionsCanvas;                   // the keypad's panel
  Ref<Object> Mark_Wrong;                              // the cross over a wrongly pressed key
  Ref<Object> CodeObj;                                 // the line on the monitor
  Ref<Object> RequireObj;                              // how many lines are left
  Ref<Object> AllDoneTextObj;                          // shown once every line is typed
  Ref<UISlider> TimeCage;                              // the time left, from 1 to 0
  std::vector<std::string> codes;                      // the lines, in typing order
  Ref<Object> Mother1, Mother2, Mother3_1, Mother3_2;  // her four poses
  Ref<Object> EarPhone;
  Ref<AudioSource> EarPhoneMusic, TypingSE, NoSE;

  bool IsTurned = false;   // he has turned to his mother
  bool IsTurning = false;  // the lesson runs, from the turn until the camera is back
  int PlayerAnswer = 0;
  bool IsWaitingAnswer = false;
  bool IsCanType = false;
  int NeedNum = 0;
  int codes_line_id = 0;
  float timeLeft = 0;
  bool isTimeUp = false;
  bool isWorkDone = false;
  static constexpr float timeOrigin = 180;
  static constexpr float timeMinusWhenWrong = 5;
  static constexpr const char* kRequireKey = "Level4-4.Require";  // the lines left, {0}

  void SpecialStart() override;
  Routine MainHandle() override;
  // The lesson: the keypad and his music put away, the turn to her, the volume up and down,
  // and back to the desk.
  Routine RotateCameraToPos(glm::quat from, glm::quat to);

  Routine StartPlayerType();
  void OnChooseButton(int id);
  void SetWaitingAnswer(bool state);
  void UpdpateCodeInmidattely(std::string newcode, int code_id);
  Routine UpdateCode(std::string newcode);
  Routine WrongAnswerHandle();
  void UpdateNeedNum();
  void NeedMinusOne();
  void UpdateTime();
  void SetMotherState(int state, bool isfade);
  Routine ShowCode(std::string str1);
  Routine WaitForPlayerType();
  Routine NextLevel(int IsClear);

  Routine LeftNpcTalk(std::string str) { return Talk(LeftNpcTalkBubble.get(), std::move(str)); }
  Routine LeftMyTalk(std::string str) { return Talk(LeftMyTalkBubble.get(), std::move(str)); }
  Routine RightNpcTalk(std::string str) { return Talk(RightNpcTalkBubble.get(), std::move(str)); }
  Routine RightMyTalk(std::string str) { return Talk(RightMyTalkBubble.get(), std::move(str)); }

 protected:
  void LevelUpdate() override { UpdateTime(); }
  void OnTurnBegins() override;
  Routine StageTurn(glm::quat from, glm::quat to) override { return RotateCameraToPos(from, to); }

 private:
  int LinesFinished() const { return int(codes.size()) - NeedNum; }
  Routine Request();
  Routine FadeCodeTo(float target);
  Routine WaitForVolume(bool up);
  Routine CopyThePress();
  void SetKeypadActive(bool on);
  void PlaceMarkOn(Object* key);

  MediaVolumeController _volumeController;
};

}  // namespace sg
