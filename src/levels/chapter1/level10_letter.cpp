/*
 * Turns the level flags kept in GameController into a score, an ending and the look of the last
 * letter. SetFlowChartData judges the ending, then hands the flags to the flowchart and picks the
 * paper; SaveData later reads the same Ending member to record the result. The judging has to come
 * first, because Ending starts as BE and SaveData does not judge again.
 */
#include "levels/chapter1/level10_letter.h"

#include "core/game_controller.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/application.h"
#include "engine/story/flowchart.h"
#include "engine/ui/ui_image.h"

namespace sg {
namespace {}  // namespace

// The weights add up to 1+1+1+2+2+3+2+3 = 15, the top threshold in Chapter1EndingFor, so a changed
// weight or a new row means revisiting the thresholds.
int Chapter1Score(const GameController& gc) {
  const std::pair<bool, int> results[] = {
      {gc.IsChapter1_Success, 1},        {gc.IsChapter2_Movie_Success, 1},
      {gc.IsChapter4_Food_Success, 1},   {gc.IsChapter5_HoldHand_Success, 2},
      {gc.IsChapter6_Common_Success, 2}, {gc.IsChapter7_Argue_Success, 3},
      {gc.IsChapter8_Listen_Success, 2}, {gc.IsChapter9_Contain_Success, 3},
  };
  int sum = 0;
  for (auto [done, weight] : results)
    if (done) sum += weight;
  return sum;
}

Chapter1Ending Chapter1EndingFor(int score) {
  // PE needs all eight flags: missing a single weight of 1 gives 14, which is GE. Missing both
  // weights of 3 gives 9, still GE; losing a 2 as well gives 7, which is BE.
  if (score >= 15) return Chapter1Ending::PE;
  if (score >= 8) return Chapter1Ending::GE;
  return Chapter1Ending::BE;
}

void LevelController_10::Describe(Schema<LevelController_10>& s) {
  using L = LevelController_10;
  s.Base<LevelController>();
  s.Field("LetterBG_BE", &L::LetterBG_BE, NamesASprite);
  s.Field("LetterBG_GE", &L::LetterBG_GE, NamesASprite);
  s.Field("LetterBG", &L::LetterBG);
  s.Operation("JudgeEnding", &L::JudgeEnding);
  s.Operation("SetFlowChartData", &L::SetFlowChartData);
  s.Operation("SaveData", &L::SaveData);
}

void LevelController_10::Start() { mainflow = Ref<Flowchart>(object().Get<Flowchart>()); }

void LevelController_10::JudgeEnding() {
  Ending = Chapter1EndingFor(Chapter1Score(GameController::instance()));
}

void LevelController_10::SetFlowChartData() {
  JudgeEnding();
  // Looked up again if still null, so the operation also works when it runs before Start.
  if (!mainflow) mainflow = Ref<Flowchart>(object().Get<Flowchart>());
  auto& gc = GameController::instance();
  if (mainflow) {
    const std::pair<const char*, bool> results[] = {
        {"IsMovie_Success", gc.IsChapter2_Movie_Success},
        {"IsHoldHand_Success", gc.IsChapter5_HoldHand_Success},
        {"IsChapter1_Success", gc.IsChapter1_Success},
        {"IsArgue_Success", gc.IsChapter7_Argue_Success},
        {"IsBalance_Success", gc.IsChapter9_Contain_Success},
        {"IsResturant_Success", gc.IsChapter4_Food_Success},
        {"IsCommon_Success", gc.IsChapter6_Common_Success},
        {"IsListen_Success", gc.IsChapter8_Listen_Success},
    };
    for (auto [name, value] : results) mainflow->SetBooleanVariable(name, value);
    // BE has no flag of its own: the story sees both of these false.
    mainflow->SetBooleanVariable("IsPE", Ending == EndingType::PE);
    mainflow->SetBooleanVariable("IsGE", Ending == EndingType::GE);
  }
  bool bad = Ending == EndingType::BE;
  if (LetterBG) LetterBG->SetSprite(bad ? LetterBG_BE : LetterBG_GE);
  // Counts bad endings in a row; GE or PE sets it back to 0.
  gc.Chapter1BECount = bad ? gc.Chapter1BECount + 1 : 0;
}

// Every ending keeps the letter under the cat; each adds its own pictures. Ending flags only
// ever accumulate, and the save at the end carries them all in one go.
void LevelController_10::SaveData() {
  auto& gc = GameController::instance();
  gc.UnLockAlbum(1, 14);
  switch (Ending) {
    case EndingType::PE:
      gc.IsPE = true;
      // The slot in each case is the enum's value: BE 0, GE 1, PE 2.
      gc.Chapter1_Ending[2] = true;
      gc.UnLockAlbum(1, 17);
      gc.UnLockAlbum(1, 18);
      break;
    case EndingType::GE:
      gc.IsGE = true;
      gc.Chapter1_Ending[1] = true;
      gc.UnLockAlbum(1, 16);
      break;
    case EndingType::BE:
      gc.IsBE = true;
      gc.Chapter1_Ending[0] = true;
      gc.UnLockAlbum(1, 15);
      break;
  }
  gc.SaveEndingData();
  gc.SaveDataToDisk();
}

void LevelController_10::NextLevel() {
  SaveData();
  Application::Current().LoadScene("Title");
}

}  // namespace sg
