// Level 10: her room in the morning, and the letter the cat is sitting on. The level weighs what
// he did in the nine days before, picks the paper that fits (plain lines, or her painted border),
// hands every result to the story so that the letter can remember each of them, and, when the
// story ends, records the ending, unlocks its pictures, saves and returns to the title.
#pragma once

#include <string>

#include "levels/common/level_controller.h"

namespace sg {

class GameController;
class UIImage;

enum class Chapter1Ending { BE = 0, GE = 1, PE = 2 };

// The weighted sum of the chapter's level results, 0 to 15 (the restaurant hunt of level 3 and
// the friend-circle likes of level 2 do not count).
int Chapter1Score(const GameController& gc);
// 15 is perfect, 8 or more good, less bad.
Chapter1Ending Chapter1EndingFor(int score);

class LevelController_10 : public LevelController {
 public:
  using EndingType = Chapter1Ending;

  static void Describe(Schema<LevelController_10>& s);
  void Start() override;

  void JudgeEnding();
  void SetFlowChartData();
  void SaveData();
  void NextLevel() override;

  std::string LetterBG_BE, LetterBG_GE;  // sprites
  Ref<UIImage> LetterBG;
  EndingType Ending = EndingType::BE;
};

}  // namespace sg
