// The song at the end of the true evening. The staff roll climbs in the player's language while
// the song's lines come up one at a time on their cues and fourteen pictures follow them. Just
// before the song ends a poem and the end text fade in, the screen goes black, the chapter's
// second ending and its last album picture are saved, and the title returns. A player who has
// seen it all before may hold the screen for four seconds to leave.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "levels/chapter3/closing_scene.h"

namespace sg {

class LevelController_3_ED : public ClosingScene {
 public:
  static void Describe(Schema<LevelController_3_ED>& s);

  Ref<Object> AllBlack;
  std::vector<Ref<Object>> SongLines;       // in the song's order, at most one per cue
  std::vector<Ref<Object>> PictureContent;  // in order, at most one per picture cue
  AudioClipRef EndingSong;
  Ref<Object> StaffContent_sch, StaffContent_tch, StaffContent_jp, StaffContent_en;
  Ref<Object> PoemContent_sch, PoemContent_tch, PoemContent_jp, PoemContent_en;
  Ref<Object> ExitCanvas;  // the hint for leaving early; its canvas group's alpha is driven here
  Ref<Object> EndContent;

  // Seconds after the music's start at which each line of the song comes up.
  static constexpr std::array<float, 39> SongLineTiming = {
      20,  24,  28,  37.5,  48.5, 56,  60,  65,  69,  74,    79,  84,    93,
      98,  102, 110, 121.5, 129,  133, 138, 147, 152, 158,   166, 171,   175,
      184, 194, 202, 206.5, 211,  221, 225, 230, 239, 243.5, 248, 252.5, 261};
  // For each picture, the song line on whose cue it comes.
  static constexpr std::array<int, 14> PictureChangeTiming = {2,  4,  5,  7,  9,  12, 15,
                                                              17, 20, 23, 26, 28, 31, 34};

  Ref<Object> StaffContent, PoemContent;
  int SoneLineNum = 0, PictureNum = 0;
  float MusicStartTime = 0;
  bool IsEndGame = false;
  float PressScreenTimer = 0;

  void Start() override;
  void Update() override;
  void LocalizationHandle();
  void ToTitle();
  void MyColorSpriteFadeIn(Object* o, float seconds) { MyColorFadeIn(o, seconds); }
  void MyColorSpriteFadeOut(Object* o, float seconds) { MyColorFadeOut(o, seconds); }

 private:
  float Now() const;
  double SongLength() const;
  void SongLineHandle(float t);
  void PictureHandle(float t);
  void ExitUpdate(float dt);
  Routine FadeInFadeOutHandle(int k);
  Routine LastProcess();
  Routine BackToTitleHandle();
};

}  // namespace sg
