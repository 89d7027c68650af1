// Level 2-5: the duet. She plays the upright piano and he joins in on his notes, one tap each,
// inside a window of PushTimeGap seconds either side of the note's time in the music. A tap
// outside every window, a second tap in one, or a window that closes without a tap stops the
// music, and the story talks and lets them start again. Every third miss she teaches him more:
// from the third lesson a white frame flashes on his notes, from the fifth she counts "3, 2, 1"
// before each, and the story may play his part once for him. The last right note is a kiss, and
// the accompaniment gives way to the full piece.
#pragma once

#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class AudioSource;

class LevelController_25 : public LevelController {
 public:
  static void Describe(Schema<LevelController_25>& s);
  void Start() override;
  void Update() override;

  enum class LevelState { Talking = 0, WaittingPlayerStart = 1, PlayingMusic = 2 };

  LevelState State = LevelState::Talking;
  std::vector<float> PushButtonTime;  // his notes, seconds from the start of the music
  Ref<AudioSource> BgMusic;           // her part alone
  Ref<AudioSource> PlayerMusic;       // his one piano note, played on every tap
  Ref<AudioSource> OriginMusic;       // both parts, faded in at the kiss
  Ref<Object> Girl;
  Ref<Object> Boy;
  Ref<Object> IndicationFrame;
  Ref<Object> TeachBubbleCanvas;
  TemplateRef TeachBubbleObj;
  bool IsWaitingPlayerInput = false;
  bool IsAlreadyInput = false;
  float MusicStartTime = 0;
  int PushTimeId = 0;
  int FailTime = 0;
  int EducationTime = 0;
  float PushTimeGap = 0.4f;
  bool IsTeachDone1 = false;
  bool IsTeachDone2 = false;
  bool IsTeachDone3 = false;

  void OnForeSayDone();
  void MusicStart();
  void AutoPlay();
  void OnKiss();

 protected:
  std::string NextScene() const override { return "level2-6"; }

 private:
  void OnPlayerStartMusic();
  void PlayingMusicHandle();
  void InputMissHandle();
  void AddTeachBubble(const std::string& text);
  void CountDown(float noteAt);
  void Animate(const Ref<Object>& who, const std::string& state);
  void FrameAlpha(float alpha);
  bool Tapped() const;
  int NoteCount() const { return int(PushButtonTime.size()); }
  Routine MusicVolume(float duringtime);
  Routine PlayWhiteFrame();
  Routine FlashWhiteFrame();
  Routine AutoPlayOnce();

  // The tap that closed the line before MusicStart is not the one that starts the music.
  long readyFrame_ = -1;
};

}  // namespace sg
