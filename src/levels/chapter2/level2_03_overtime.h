// Level 2-3: his office after dark, one desk lamp. Notes fly in four waves (1, 2, 3 and 3) and
// wait in the lamp's light to be tapped; each tapped note circles him, he turns from watching
// the clock to smiling, and her outline at home at the piano fills in. Whether she becomes real
// was decided in level 2-2: without the piano she fades away, the music stops, and the chapter
// breaks off into its first ending.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "levels/common/level_controller.h"

namespace sg {

class LevelController_23 : public LevelController {
 public:
  static void Describe(Schema<LevelController_23>& s);

  std::vector<TemplateRef> Melodies_Original;  // the kinds of note, one picked for each
  std::vector<Ref<Object>> Melodies;
  Ref<Object> PathContainer;
  std::vector<glm::vec3> MelodyPath;  // the points of the closed path, in world space
  Ref<Object> MelodiesStartPos;
  std::vector<Ref<Object>> MelodiesEndPoss;
  Ref<Object> GirlOutLine, Girl, Boy_Work, Boy_Watch, Boy_Enjoy;
  int NumOfMelody = 9;
  float GirlTargetValue = 0;
  float GirlColorChangeSpeed = 0.04f;
  bool IsUpdateGirlOutLine = true;
  float girlOutLineFinalAlpha = 0.3f;
  bool IsFirstTimeMelodyClick = true;

  void Start() override;
  void Update() override;
  void LoadDataFromGameControl() override;
  void OnForeSayDone();
  void NextLevel() override;
  void OnMelodyClikced();
  Routine CreateMelody(int num);
  void MyColorTo(Object& obj, glm::vec4 colour, float time);
  void MySetNoColor(Object& obj);
  const std::vector<glm::vec3>& Getpath() const { return MelodyPath; }

  // The path through the container's points in hierarchy order, closed on its first point.
  static std::vector<glm::vec3> ClosedPath(const Object& container);
  // The size of each wave, in order.
  static constexpr int kWaves[] = {1, 2, 3, 3};

 private:
  Routine SuccessHandle();
  Routine FailHandle();
  Routine PlayWaves();
};

}  // namespace sg
