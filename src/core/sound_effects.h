// The one persistent player of short sound effects, addressed by key, routed through the mixer
// "SEController" whose volume follows the options' effect slider.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace sg {

class AudioSource;

enum class AudioKey {
  Level1_Step,
  Level2_Yappa,
  Level3_GetPoint,
  Level3_LostPoint,
  Level3_Xunlei,
  Level9_SaoDi,
  Level10_Letter,
  Level24_FaTiao,
  Level24_JiePaiQi,
  Level24_StepLeave,
  Level24_StepCome,
  Level27_Cardoor,
  Level27_CarIgnite,
  Level27_CarRun,
  Level31_PhoneVibration,
  Level31_Message,
  Level31_RefrigeOpen,
  Level31_RefrigeClose,
  Level31_MailBox,
  Level31_OpenDoor,
  Level31_OpenLock,
  Level31_Lock,
  Level31_OpenGiftBox,
  Level31_Water,
  Level31_ClosetOpen,
  Level31_ClosetClose,
  Level31_Drawer,
  Level31_OpenWoodBox,
  Level31_TrashBox,
  Level31_Click,
  Level31_Bubble,
  Level31_CakeEaten,
  Level31_LightOn,
  Level31_NumberRotate,
  Level31_Meow,
  Level31_LockMobile,
};

// The mixer level for a slider value from 0 to 1: 10 ln(v) + 7 dB (silence at 0).
float SliderToDecibels(float v);

class MySEController : public Component {
 public:
  static void Describe(Schema<MySEController>& s);
  static MySEController& instance();

  void Init();
  void Start() override { Init(); }
  void Update() override;
  void SetVolumeByMixer();
  void UpdateVolume() { SetVolumeByMixer(); }
  void PlaySE(AudioKey key, bool IsLoop = false);
  void StopSE();
  double GetSELength(AudioKey key) const;

  Ref<AudioSource> audiosource;
  bool Inited = false;
  std::vector<AudioClipRef> SEclips;

 private:
  const AudioClipRef* Clip(AudioKey key) const;
  std::string loopScene_;  // the scene that started the looping effect
};

}  // namespace sg
