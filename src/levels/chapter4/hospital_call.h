// The son at twenty-six, in his flat, when the phone rings with the news that his father is in
// hospital. The call is the level's only input: a touch on the phone. Then he runs (breath and
// footsteps, the camera's carrier rushing down the corridor), bursts through the ward's door into
// white, and his father sits up in bed and jokes that he is fine while the band plays the spring
// tune. There is no turn and no failure; the level ends by sending the chapter straight to its
// photograph.
#pragma once

#include "engine/audio/audio_clip.h"
#include "levels/chapter4/chapter4_level.h"

namespace sg {

class AudioSource;

class LevelCtrl4_6 : public Chapter4Level {
 public:
  static void Describe(Schema<LevelCtrl4_6>& s);

  Ref<Object> Phone;        // rings (its animator) until touched, then plays "idle"
  Ref<Object> PhoneBlack;   // the dark of the flat at night, lifted as he runs
  Ref<Object> threeDObj;    // the flat and the corridor, put away at the ward
  Ref<Object> PhoneBubble;  // the call's words: a canvas group, an animator, a text
  Ref<Object> DadBubble;    // his father's lines
  Ref<Object> CameraObj;    // carries the camera down the corridor
  Ref<Object> Dad;          // the ward with his father in bed, shown after the flash
  Ref<AudioSource> SE_Breath, SE_Door, SE_Step;
  AudioClipRef BGM;

  bool IsRinging = false;
  bool IsCanTouch = false;
  bool IsTouched = false;

  void SpecialStart() override;
  Routine MainHandle() override;
  Routine RingHandle();
  Routine PhoneTalk(std::string str);
  Routine DadTalk(std::string str);
  void TouchUpdate();

 protected:
  // The camera is moved by this level's own steps: the template's look-around (with its turn
  // canvas and turn events) is not started; see SpecialStart and LevelUpdate.
  bool LooksAround() const override { return false; }
  void LevelUpdate() override;
};

}  // namespace sg
