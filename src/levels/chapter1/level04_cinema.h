// Level 4: the cinema. The screen shows the film he chose in level 2, the subtitles crawl up
// while the two of them whisper, and the girl is seen from behind, from the side or smiling as
// the story turns her. Afterwards the story asks where to eat, weighs his folder from level 3,
// and hands back whether he named the right place.
#pragma once

#include "levels/common/level_controller.h"

namespace sg {

class LevelController_4 : public HiddenMomentLevel {
 public:
  static void Describe(Schema<LevelController_4>& s);
  void Awake() override;
  void Update() override;

  void LoadDataFromGameControl() override;
  void SaveDataFromGameControl() override;
  void SetGirlTurn();
  void SetGirlSmile();

  Ref<Object> GirlBack, GirlSide, GirlSmile;
  Ref<Object> subtitleContent;
  Ref<Object> Title_RightMovie, Title_WrongMovie;
  float SubTitleContentFinalPos = 1118;  // the subtitles' local y when they stop
  float SubTitleMoveTime = 60;           // seconds of unpaused play the crawl takes
  float SubTitleMoveSpeed = 0;           // local units a second, worked out at creation

 protected:
  std::string NextScene() const override { return "level5"; }
};

}  // namespace sg
