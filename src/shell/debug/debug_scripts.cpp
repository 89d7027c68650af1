/*
 * Helpers for development and scene set-up, each working alone on the fields its scene gives it.
 * The level keys and the wipe act only when the application reports an editor run, which Start
 * records once for Update to test.
 */
#include "shell/debug/debug_scripts.h"

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/render/post_process.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace sg {

void ForDebugController::Start() {
  DontDestroyOnLoad(object());
  IsEditor = Application::Current().editor();
}

void ForDebugController::Update() {
  if (!IsEditor) return;
  auto& app = Application::Current();
  Input& in = app.input();
  // Handled apart from the loop, which would turn the key 0 into "Level0".
  if (in.GetKeyDown("0")) app.LoadScene("Level10");
  for (int i = 1; i <= 9; ++i)
    if (in.GetKeyDown(std::to_string(i))) app.LoadScene("Level" + std::to_string(i));
  if (in.GetKeyDown("space")) {
    auto& gc = GameController::instance();
    // The state in memory is cleared first, so that the saves below work from the emptied values.
    gc.Chapter1_AlbumState = {};
    gc.Chapter2_AlbumState = {};
    gc.Chapter3_AlbumState = {};
    gc.AchievementState = {};
    gc.Chapter1_Ending = {};
    gc.Chapter2_Ending = {};
    gc.Chapter3_Ending = {};
    gc.SaveAlbumData();
    gc.SaveEndingData();
    gc.SaveDataToDisk();
  }
}

void MyPrintDistance::Describe(Schema<MyPrintDistance>& s) {
  s.Field("Obj1", &MyPrintDistance::Obj1);
  s.Field("Obj2", &MyPrintDistance::Obj2);
}

void MyPrintDistance::Update() {
  if (!Obj1 || !Obj2 || !Application::Current().input().GetKeyDown("m")) return;
  // Only x and y count: points at (0, 0) and (3, 4) log 5.000000 whatever their depth.
  glm::vec2 a(Obj1->transform().position()), b(Obj2->transform().position());
  log::Info(std::to_string(glm::distance(a, b)));
}

void TestProcessing::Describe(Schema<TestProcessing>& s) {
  s.Field("posteffect", &TestProcessing::posteffect);
}

void TestProcessing::Update() {
  if (!posteffect) return;
  const float v = 0;
  // Written every frame, so a value set elsewhere on this profile lasts only until the next
  // Update.
  posteffect->chromaticAberration = v;
  posteffect->grain = 0.86f * v;
  posteffect->vignette = 0.6f * v;
}

void RotationPivot::Describe(Schema<RotationPivot>& s) {
  s.Field("target", &RotationPivot::target);
}

// Turns the target about this object's position by making it a child for the length of the turn.
// Both parents are noted first, since the calls below replace them, and both are put back at the
// end. The rotation is set, not added to the current one.
void RotationPivot::SetRotation(glm::quat rotation) {
  if (!target) return;
  Object* pivotParent = object().parent();
  Object* targetParent = target->parent();
  object().SetParent(nullptr);
  target->SetParent(&object());
  transform().SetRotation(rotation);
  target->SetParent(nullptr);
  object().SetParent(pivotParent);
  target->SetParent(targetParent);
}

void AssetHolder::Describe(Schema<AssetHolder>& s) {
  s.Field("shaders", &AssetHolder::shaders);
  s.Field("materials", &AssetHolder::materials);
}

void CustomScript::Describe(Schema<CustomScript>& s) {
  s.Field("myString", &CustomScript::myString);
  s.Field("timeToWait", &CustomScript::timeToWait);
  s.Operation("MyFunction", &CustomScript::MyFunction);
  s.Operation("MyCoroutine", &CustomScript::MyCoroutine);
}

void CustomScript::MyFunction() { log::Info("Called my function"); }

Routine CustomScript::MyCoroutine() {
  log::Info("Start waiting");
  // Only this routine pauses; frames go on during the wait, 1 s by default.
  co_await Wait(double(timeToWait));
  log::Info("Finished waiting");
}

}  // namespace sg
