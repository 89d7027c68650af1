// The chapter's opening, "Level3-1": Saturday morning. He plays the match-three game on his
// phone while she, at the door, tells him the day's plan; each of his swaps moves her talk on a
// line. She leaves; ten seconds later her forgotten phone buzzes on the cushion. He picks it up:
// answered or declined, the caller hangs up, three messages arrive, he opens one or powers the
// phone off, and she calls from a colleague's phone. The gesture outside the story is to press
// her phone's lock while it rings: the screen goes dark, and four seconds later it is evening.
#pragma once

#include "levels/chapter3/phone_scene.h"

namespace sg {

class DialogInput;
class DuiDuiPeng;

class LevelController_31 : public PhoneSceneLevel {
 public:
  static void Describe(Schema<LevelController_31>& s);
  void Start() override;

  Ref<DuiDuiPeng> duiDuiPengControl;
  Ref<Object> IphoneXBig;
  Ref<Object> Iphone7Small2;  // her phone back on the cushion, at the end
  Ref<Object> PhoneCallPage, IdlePage;
  Ref<Object> YesButton, NoButton, Icon;
  Ref<Object> Name, CallIn, CallEnd;
  Ref<Object> Message1, Message2, Message3;
  // The dark glass of her large phone, shown when he powers it off.
  Ref<Object> ScreenOff;
  Ref<Object> ChatWords;  // the opened thread's words, shown when a message is opened
  Ref<DialogInput> dialoginput;

  glm::vec3 CamOriginPos{0};
  bool IsWaitingDuiDuipeng = false;
  bool IsNoButtonPressed = false;
  bool IsWaitingMeassage = false;
  bool IsWaitingPowerOff = false;
  bool IsHiddenButtonPressed = false;
  bool IsCanPressHiddenButton = false;

  void OnForeSayDone() override;
  void DuiduiPengStart();
  void OnMessagePressed() { IsWaitingMeassage = false; }
  void OnPowerOff() { IsWaitingPowerOff = false; }
  void OnNoButtonPressed() { IsNoButtonPressed = true; }
  void OnHiddenButtonPressed();
  void SaveDataFromGameControl() override;
  // Bound in the scene, called by nothing: it names no scene, so it only says so.
  void GoodEnd();

 protected:
  std::string NextScene() const override { return "level3-Day-LivingRoom"; }

 private:
  Routine MainHandle();
  Routine WaitForDuiduipeng();
  Routine WaitForTalk();
  Routine WaitGetTheCall();
  Routine ToTrueEnd();
  Routine RunTalk(const char* block);
  Routine AfterTheCall();
  DialogInput* Input() const;
};

}  // namespace sg
